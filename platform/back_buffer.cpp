/*
 * Keeps two regions beside the image: what the widget's own code still has to redraw, and what is
 * being presented. Present holds the second only during its synchronous repaint, so a
 * TakeRequestedRegion call made inside that repaint leaves the part out.
 */
#include "platform/back_buffer.h"

#include <QPainter>
#include <QWidget>

CBackBuffer::CBackBuffer(QWidget& widget) : m_widget(widget) {
    Fit();
}

void CBackBuffer::Fit() {
    const qreal ratio = m_widget.devicePixelRatioF();
    // 101 pixels at ratio 1.25 round to 126. The 1x1 minimum keeps an empty widget from giving a
    // null image, which cannot be painted on.
    const QSize deviceSize = (QSizeF(m_widget.size()) * ratio).toSize().expandedTo(QSize(1, 1));
    if (m_image.size() == deviceSize && m_image.devicePixelRatio() == ratio) {
        return;
    }
    QImage image(deviceSize, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    if (!m_image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), m_image);
    }
    m_image = std::move(image);
    m_invalid = m_widget.rect();
}

void CBackBuffer::Invalidate() {
    m_invalid = m_widget.rect();
    m_widget.update();
}

void CBackBuffer::Present(const QRect& rect) {
    const QRect visible = rect.intersected(m_widget.rect());
    if (visible.isEmpty()) {
        return;
    }
    m_presenting = visible;
    m_widget.repaint(visible);
    m_presenting = QRegion();
}

QRegion CBackBuffer::TakeRequestedRegion(const QRegion& painted) {
    // A part drawn and being presented counts as repainted, as drawing over a window does.
    const QRegion requested = painted.intersected(m_invalid).subtracted(m_presenting);
    // Subtracted only after the request is worked out, and including the presented part.
    m_invalid -= painted;
    return requested;
}

void CBackBuffer::PaintOnto(QPainter& painter, const QRegion& region) const {
    painter.setClipRegion(region);
    painter.drawImage(QPoint(0, 0), m_image);
}
