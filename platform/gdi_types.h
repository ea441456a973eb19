// The value types of the window system's drawing interface as the screens use them.
//
// Does: colours as COLORREF 0x00BBGGRR, rectangles with exclusive right and bottom edges,
// solid brushes, the two background modes.
// Does not: own anything; a brush is only its colour.
#pragma once

#include <QColor>
#include <QRect>
#include <cstdint>

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>(red & 0xFF) | static_cast<COLORREF>(green & 0xFF) << 8 |
           static_cast<COLORREF>(blue & 0xFF) << 16;
}

inline QColor ColorFromColorRef(COLORREF colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // The pixels the rectangle covers: right and bottom are outside it.
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const CRect&) const = default;
};

class CBrush {
  public:
    // A solid brush, as CreateSolidBrush makes it.
    explicit CBrush(COLORREF colour) : m_crColor(colour) {}

    COLORREF Color() const { return m_crColor; }

  private:
    COLORREF m_crColor;
};
