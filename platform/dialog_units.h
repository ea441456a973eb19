// Dialog units: the measure that dialog templates place their controls in, tied to the
// dialog's font so that a layout grows with the font.
//
// Does: work out a font's base units the way the window system's dialog manager does, and map
// a rectangle from dialog units to pixels with the same rounding.
// Does not: know about any template; the caller holds the positions.
#pragma once

#include <QFont>
#include <QRect>

struct DialogBaseUnits {
    int cx = 0;  // four horizontal dialog units, in pixels
    int cy = 0;  // eight vertical dialog units, in pixels
};

DialogBaseUnits GetDialogBaseUnits(const QFont& font);

// x and width scale by cx / 4, y and height by cy / 8, each rounded to the nearest pixel.
QRect MapDialogRect(const QRect& dialogUnits, const DialogBaseUnits& units);
