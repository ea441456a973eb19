// A font made once for many short lines drawn with it, the clock's among them: a line in it is
// laid out glyph by glyph from the face's own advances instead of being shaped again at every
// draw, which is most of the cost of drawing a short line.
//
// Does: lay out text whose every character has a glyph in the font's first installed face, for
// the device the font was made for.
// Does not: kern, join or reorder, or fall back to another face: such text gets no layout here
// and is drawn as any text is. It is meant for faces and characters that shape glyph by glyph,
// as the Japanese face's kana, kanji, digits and blanks do.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <optional>

class QPaintDevice;

class CPreparedFont {
  public:
    CPreparedFont(const QFont& font, const QPaintDevice& device);

    const QFont& Font() const { return m_font; }
    int Ascent() const { return m_nAscent; }
    int Height() const { return m_nHeight; }

    struct Line {
        QGlyphRun glyphs;
        // The sum of the advances, as a measured string's width is rounded.
        int advance = 0;
    };
    // The line with its baseline at y 0 and its origin at x 0, or none for text the face cannot
    // lay out alone.
    std::optional<Line> Layout(const QString& text) const;

  private:
    QFont m_font;
    QRawFont m_face;
    int m_nAscent;
    int m_nHeight;
};
