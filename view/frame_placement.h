// Keeps the main frame at the screen's top-left with an outer size of 800 x 370 (taller by a
// panel under the game), as far as the window manager lets a program place itself. The frame's
// margins are known only once the window manager has reparented the window, so the size is fixed
// again whenever they change.
#pragma once

#include <QMargins>
#include <QObject>

class QWidget;

// The frame's outer size without any panel under the game.
inline constexpr int kFrameOuterWidth = 800;
inline constexpr int kFrameOuterHeight = 370;

class CFramePlacement : public QObject {
  public:
    // Watches the frame, which outlives the placement.
    explicit CFramePlacement(QWidget& frame);

    // Places the frame now with the margins known so far.
    void Place();
    // Pixels the frame grows by below the game, for a panel under it; places the frame again.
    void SetExtraHeight(int pixels);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QMargins FrameMargins() const;

    QWidget& m_frame;
    QMargins m_placedMargins;
    int m_nExtraHeight = 0;
};
