// A device context on a back buffer, with the drawing semantics the screens rely on.
//
// Does: TextOut with the text's top-left corner at the point, in the selected font or, with none
// selected, the default font; opaque mode (a fresh context's) filling each character cell with the
// background colour until SetBkMode(TRANSPARENT); FillRect covering the left and top edges and
// stopping short of the right and bottom ones; show each operation at once, except in a paint
// context, whose paint event shows it; hand each operation to a recorder that a test installed.
// Does not: keep anything between contexts, or know the encoding of the program's texts.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <functional>
#include <optional>

#include "platform/gdi_types.h"
#include "platform/prepared_font.h"

class CBackBuffer;
class QPainter;

// One drawing operation as a test sees it.
struct DrawCall {
    enum class Kind { Text, Fill };

    Kind kind = Kind::Text;
    // Text: the text, its top-left corner, colours, background mode and font.
    QString text;
    QPoint pos;
    COLORREF textColor = 0;
    COLORREF bkColor = 0;
    int bkMode = OPAQUE;
    QString face;
    int pixelSize = 0;
    // Fill: the rectangle and the brush colour.
    CRect rect;
    COLORREF brushColor = 0;
};

using DrawCallRecorder = std::function<void(const DrawCall& call)>;

// Every device context reports its operations to the recorder until reset with an empty one.
void SetDrawCallRecorder(DrawCallRecorder recorder);

class CDC {
  public:
    // A context that shows each drawing at once, as GetDC gives one.
    explicit CDC(CBackBuffer& buffer);
    // The paint context of a repaint: drawing is clipped to the part being repainted and shown by
    // the paint event itself.
    CDC(CBackBuffer& buffer, const QRegion& paintRegion);
    // Stands for one window's drawing surface, which is not duplicated.
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Each returns the previous setting.
    COLORREF SetTextColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
    int SetBkMode(int mode);
    QFont SelectObject(const QFont& font);
    // The same with a prepared font, which must outlive the context: text it can lay out alone
    // is drawn from that layout, with the same pixels.
    QFont SelectObject(const CPreparedFont& font);

    void TextOut(int x, int y, const QString& text);
    void FillRect(const CRect& rect, const CBrush& brush);

  private:
    QFont CurrentFont() const;
    void DrawPreparedLine(QPainter& painter, int x, int y, const CPreparedFont::Line& line,
                          int ascent, int height);
    void ShowCell(const QRect& cell, int height);
    void Show(const QRect& rect);

    CBackBuffer& m_buffer;
    std::optional<QRegion> m_paintRegion;
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBk = RGB(255, 255, 255);
    int m_nBkMode = OPAQUE;
    std::optional<QFont> m_font;
    const CPreparedFont* m_pPreparedFont = nullptr;
};
