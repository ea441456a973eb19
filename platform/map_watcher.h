// Tells when a widget is mapped again: shown after it was hidden (a minimised window's widgets are
// hidden by Qt) or exposed after its window was unmapped, as a window system repaints a window
// that comes back on screen.
//
// Does: report the first show and every return after a hide or an unmapping of the window.
// Does not: report Qt's own re-renders (activation, palette or style changes, windows opening,
// closing or moving over the widget), which show a picture that is still there.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QWindow;

class CMapWatcher : public QObject {
  public:
    // Watches the widget, which outlives the watcher, and the window that shows it.
    CMapWatcher(QWidget& widget, std::function<void()> onMapped);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SetMapped(bool mapped);
    void WatchWindow();

    QWidget& m_widget;
    std::function<void()> m_onMapped;
    QPointer<QWindow> m_pWindow;
    bool m_bMapped = false;
};
