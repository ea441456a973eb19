// What the screen tests read back: recorded calls of one kind, and ink of a colour in the picture.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

#include "platform/device_context.h"
#include "qt_printers.h"

inline std::vector<DrawCall> CallsOfKind(const std::vector<DrawCall>& calls, DrawCall::Kind kind) {
    std::vector<DrawCall> matching;
    for (const DrawCall& call : calls) {
        if (call.kind == kind) {
            matching.push_back(call);
        }
    }
    return matching;
}

// The smallest rectangle holding every pixel of the area that the test accepts (null if none).
inline QRect InkBounds(const QImage& image, const QRect& area,
                       const std::function<bool(QColor)>& ink) {
    QRect bounds;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (ink(image.pixelColor(x, y))) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Text is antialiased, so ink is told by its dominant channels rather than by exact colours.
inline bool IsRedInk(QColor c) {
    return c.red() > 128 && c.green() < 64 && c.blue() < 64;
}
inline bool IsGreenInk(QColor c) {
    return c.green() > 128 && c.red() < 64 && c.blue() < 64;
}
inline bool IsBlueInk(QColor c) {
    return c.blue() > 128 && c.red() < 64 && c.green() < 64;
}
inline bool IsYellowInk(QColor c) {
    return c.red() > 128 && c.green() > 128 && c.blue() < 64;
}
inline bool IsWhiteInk(QColor c) {
    return c.red() > 128 && c.green() > 128 && c.blue() > 128;
}
