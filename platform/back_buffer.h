// The picture of a widget that draws immediately, as a window does on the window system: the
// drawing goes into an image of the widget's size in device pixels and is shown at once.
//
// Does: show a drawn rectangle straight away by a synchronous repaint; keep what was drawn until
// something is drawn over it; tell the paint event which part of it the window system asked for,
// so that only that part runs the widget's own repaint code.
// Does not: draw anything itself, or run any event but the repaint it asks for.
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
    // black.
    void Fit();

    // Shows the rectangle (widget coordinates) now, without the widget's repaint code.
    void Present(const QRect& rect);

    // Of the region a paint event covers, the part that the window system asked for.
    QRegion RequestedRegion(const QRegion& painted) const;

    // Copies the buffer onto the widget for its paint event.
    void PaintOnto(QPainter& painter, const QRegion& region) const;

  private:
    QWidget& m_widget;
    QImage m_image;
    QRegion m_presenting;
};
