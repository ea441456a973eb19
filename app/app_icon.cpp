#include "app/app_icon.h"

#include <QPainter>

QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal half = size / 2.0;
    const qreal inset = size / 16.0;
    const qreal side = half - 2 * inset;

    // The band runs along the diagonal under both squares; it is narrow enough to leave the
    // other two corners empty.
    QPen band(QColor(0, 64, 224), size / 5.0, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(band);
    painter.drawLine(QPointF(half / 2, half / 2), QPointF(size - half / 2, size - half / 2));

    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(inset, inset, side, side), QColor(224, 0, 0));
    painter.fillRect(QRectF(half + inset, half + inset, side, side), QColor(255, 224, 0));
    return image;
}

QIcon AppIcon() {
    QIcon icon;
    for (const int size : kAppIconSizes) {
        icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
    }
    return icon;
}
