#include "platform/prepared_font.h"

#include <QFontMetrics>
#include <QPaintDevice>

CPreparedFont::CPreparedFont(const QFont& font, const QPaintDevice& device)
    : m_font(font, &device), m_face(QRawFont::fromFont(m_font)) {
    const QFontMetrics metrics(m_font);
    m_nAscent = metrics.ascent();
    m_nHeight = metrics.height();
}

std::optional<CPreparedFont::Line> CPreparedFont::Layout(const QString& text) const {
    if (!m_face.isValid()) {
        return std::nullopt;
    }
    const QList<quint32> glyphs = m_face.glyphIndexesForString(text);
    if (glyphs.contains(0u)) {
        return std::nullopt;
    }
    const QList<QPointF> advances = m_face.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(advances.size());
    qreal x = 0;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(x, 0));
        x += advance.x();
    }
    Line line;
    line.glyphs.setRawFont(m_face);
    line.glyphs.setGlyphIndexes(glyphs);
    line.glyphs.setPositions(positions);
    line.advance = qRound(x);
    return line;
}
