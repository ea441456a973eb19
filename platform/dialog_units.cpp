#include "platform/dialog_units.h"

#include <QFontMetrics>
#include <QString>

namespace {

// The window system's MulDiv: a * b / c rounded half away from zero, for the non-negative
// figures of a layout.
int MulDiv(int a, int b, int c) {
    return (a * b + c / 2) / c;
}

}  // namespace

DialogBaseUnits GetDialogBaseUnits(const QFont& font) {
    // The dialog manager measures the 52 Latin letters in the dialog font and takes half of
    // the width of 26 of them, rounded, as the average character width: (extent / 26 + 1) / 2
    // in integers. The height is the font's cell height, ascent plus descent without the
    // external leading (tmHeight).
    const QFontMetrics metrics(font);
    const int extent = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(extent / 26 + 1) / 2, metrics.ascent() + metrics.descent()};
}

QRect MapDialogRect(const QRect& dialogUnits, const DialogBaseUnits& units) {
    return {MulDiv(dialogUnits.x(), units.cx, 4), MulDiv(dialogUnits.y(), units.cy, 8),
            MulDiv(dialogUnits.width(), units.cx, 4), MulDiv(dialogUnits.height(), units.cy, 8)};
}
