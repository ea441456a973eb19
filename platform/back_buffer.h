// The picture of a widget that draws immediately, as a window does on the window system: the
// drawing goes into an image of the widget's size in device pixels and is shown at once.
//
// Does: show a drawn rectangle straight away by a synchronous repaint; keep what was drawn until
// something is drawn over it; keep the region that needs the widget's own repaint code (all of it
// at first, after a size change and when invalidated) and hand it to the next paint event. Every
// other paint event, Qt's own re-renders among them, only shows the picture already drawn.
// Does not: draw anything itself, run any event but the repaint it asks for, or watch the window
// system's mapping (CMapWatcher does).
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

class QPainter;
class QWidget;

class CBackBuffer {
  public:
    explicit CBackBuffer(QWidget& widget);
    // Holds a reference to its widget.
    CBackBuffer(const CBackBuffer&) = delete;
    CBackBuffer& operator=(const CBackBuffer&) = delete;

    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

    // Follows the widget's size and device pixel ratio, keeping what was drawn; new parts are
    // black. A change of size leaves the whole widget to its repaint code.
    void Fit();

    // Leaves the whole widget to its repaint code at the next paint event, and asks for one.
    void Invalidate();

    // Shows the rectangle (widget coordinates) now, without the widget's repaint code.
    void Present(const QRect& rect);

    // Of the region a paint event covers, the part that needs the widget's repaint code; the
    // whole region counts as painted afterwards.
    QRegion TakeRequestedRegion(const QRegion& painted);

    // Copies the buffer onto the widget for its paint event.
    void PaintOnto(QPainter& painter, const QRegion& region) const;

  private:
    QWidget& m_widget;
    QImage m_image;
    QRegion m_presenting;
    QRegion m_invalid;
};
