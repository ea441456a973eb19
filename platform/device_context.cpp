/*
 * Each drawing call is first reported to the recorder, then painted into the back buffer's image,
 * then passed to Show, which presents the touched rectangle unless the context has a paint region.
 * Text takes one of two routes: a prepared font's ready layout when it has one for the string,
 * otherwise ordinary Qt text drawing. Colours, background mode and font stay selected in the
 * context between calls.
 */
#include "platform/device_context.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/back_buffer.h"
#include "platform/point_font.h"
#include "platform/prepared_font.h"

namespace {

DrawCallRecorder& Recorder() {
    static DrawCallRecorder recorder;
    return recorder;
}

void Record(const DrawCall& call) {
    // Calling an empty std::function throws, so the default of no recorder has to be tested for.
    if (Recorder()) {
        Recorder()(call);
    }
}

}  // namespace

void SetDrawCallRecorder(DrawCallRecorder recorder) {
    Recorder() = std::move(recorder);
}

CDC::CDC(CBackBuffer& buffer) : m_buffer(buffer) {}

CDC::CDC(CBackBuffer& buffer, const QRegion& paintRegion)
    : m_buffer(buffer), m_paintRegion(paintRegion) {}

COLORREF CDC::SetTextColor(COLORREF colour) {
    return std::exchange(m_crText, colour);
}

COLORREF CDC::SetBkColor(COLORREF colour) {
    return std::exchange(m_crBk, colour);
}

int CDC::SetBkMode(int mode) {
    return std::exchange(m_nBkMode, mode);
}

QFont CDC::SelectObject(const QFont& font) {
    const QFont previous = CurrentFont();
    m_font = font;
    m_pPreparedFont = nullptr;
    return previous;
}

QFont CDC::SelectObject(const CPreparedFont& font) {
    // The QFont overload clears m_pPreparedFont, so the pointer can be set only after it. The
    // plain font stays selected too, for text that Layout turns down.
    const QFont previous = SelectObject(font.Font());
    m_pPreparedFont = &font;
    return previous;
}

QFont CDC::CurrentFont() const {
    return m_font ? *m_font : DefaultGuiFont();
}

void CDC::TextOut(int x, int y, const QString& text) {
    const QFont font = CurrentFont();
    DrawCall call;
    call.kind = DrawCall::Kind::Text;
    call.text = text;
    call.pos = QPoint(x, y);
    call.textColor = m_crText;
    call.bkColor = m_crBk;
    call.bkMode = m_nBkMode;
    // The first listed family, or family() when the list is empty; pixelSize is -1 for a font
    // sized in points.
    call.face = font.families().value(0, font.family());
    call.pixelSize = font.pixelSize();
    Record(call);

    QPainter painter(&m_buffer.Image());
    if (m_paintRegion) {
        painter.setClipRegion(*m_paintRegion);
    }
    const std::optional<CPreparedFont::Line> prepared =
        m_pPreparedFont != nullptr ? m_pPreparedFont->Layout(text) : std::nullopt;
    if (prepared) {
        DrawPreparedLine(painter, x, y, *prepared, m_pPreparedFont->Ascent(),
                         m_pPreparedFont->Height());
        return;
    }
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    // The cell of a line of text: its advance across, ascent plus descent down.
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    if (m_nBkMode == OPAQUE) {
        painter.fillRect(cell, ColorFromColorRef(m_crBk));
    }
    painter.setPen(ColorFromColorRef(m_crText));
    // Qt places text by its baseline, so the ascent is added to turn the top edge into one.
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    // Present repaints before it returns and the buffer's image is read for that, so the painter
    // on it must be finished first.
    painter.end();
    ShowCell(cell, metrics.height());
}

void CDC::DrawPreparedLine(QPainter& painter, int x, int y, const CPreparedFont::Line& line,
                           int ascent, int height) {
    const QRect cell(x, y, line.advance, height);
    if (m_nBkMode == OPAQUE) {
        painter.fillRect(cell, ColorFromColorRef(m_crBk));
    }
    painter.setPen(ColorFromColorRef(m_crText));
    painter.drawGlyphRun(QPointF(x, y + ascent), line.glyphs);
    painter.end();
    ShowCell(cell, height);
}

void CDC::ShowCell(const QRect& cell, int height) {
    // Glyphs may overhang their advance a little (italic edges, wide CJK ink).
    Show(cell.adjusted(-height / 4, 0, height / 4, 0));
}

void CDC::FillRect(const CRect& rect, const CBrush& brush) {
    DrawCall call;
    call.kind = DrawCall::Kind::Fill;
    call.rect = rect;
    call.brushColor = brush.Color();
    Record(call);

    const QRect area = rect.ToQRect();
    // An empty or inverted rectangle has already reached the recorder but paints and shows
    // nothing.
    if (area.isEmpty()) {
        return;
    }
    QPainter painter(&m_buffer.Image());
    if (m_paintRegion) {
        painter.setClipRegion(*m_paintRegion);
    }
    painter.fillRect(area, ColorFromColorRef(brush.Color()));
    painter.end();
    Show(area);
}

void CDC::Show(const QRect& rect) {
    // A paint context already runs inside a paint event, where another repaint would recurse.
    if (!m_paintRegion) {
        m_buffer.Present(rect);
    }
}
