// The frame's client area: the game view, and under it the keyboard guide when it is shown. The
// view keeps its size whether the guide shows or not, as the frame grows by the guide's height.
#pragma once

#include <QWidget>
#include <filesystem>

class CKeyboardGuide;
class CWendrakeView;

class CClientArea : public QWidget {
    Q_OBJECT

  public:
    // The view is owned by the frame and outlives the client area's use of it; the parent is the
    // frame, whose activation brings a fresh read of the layout.
    CClientArea(CWendrakeView& view, std::filesystem::path settings, QWidget* parent = nullptr);

    CKeyboardGuide& Guide() const { return *m_pGuide; }
    bool IsGuideShown() const { return m_bGuideShown; }
    void ShowGuide(bool show);
    // Takes the legends of the desktop's layout or the JIS ones, as the layout option says.
    void RefreshLegends();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void LayOut();

    CWendrakeView& m_view;
    std::filesystem::path m_settings;
    // A child, owned by the client area.
    CKeyboardGuide* m_pGuide;
    bool m_bGuideShown = false;
};
