// Fonts sized in tenths of a point as a 96-dpi screen would size them, whatever the screen's
// real resolution, because every position in the program is in pixels.
//
// Does: map the program's face names to installed substitutes by an explicit family list
// ("MS 明朝" to IPAMincho, "Times New Roman" to Liberation Serif, "ＭＳ Ｐゴシック" to IPAPGothic).
// Does not: rely on fontconfig aliases, which do not know these names.
#pragma once

#include <QFont>
#include <QString>

// round(tenths * 96 / 720) pixels: 300 gives 40, 200 gives 27.
int PointFontPixelSize(int tenths);

QFont CreatePointFont(int tenths, const QString& face);

// The font a fresh device context draws with when none is selected.
QFont DefaultGuiFont();

// The font's own face followed by DefaultGuiFont's Japanese face, so that its Japanese glyphs come
// from the face the screens draw with rather than from a second face the system would pick.
QFont WithScreenJapaneseFace(const QFont& font);
