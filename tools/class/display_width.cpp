#include "tools/class/display_width.h"

#include <array>
#include <utility>

#include "engine/base/text_encoding.h"

namespace {

// The wide and full-width blocks of Unicode's East Asian Width, which cover the kana, the kanji,
// the full-width forms and the hangul a class's names are written in. Characters of ambiguous
// width count as one, as a terminal outside a CJK locale shows them.
constexpr std::array<std::pair<char32_t, char32_t>, 13> kWide = {{
    {0x1100, 0x115F},
    {0x2E80, 0x303E},
    {0x3041, 0x33FF},
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF},
    {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F},
    {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6},
    {0x20000, 0x2FFFD},
    {0x30000, 0x3FFFD},
}};

bool IsWide(char32_t c) {
    for (const auto& [first, last] : kWide) {
        if (c >= first && c <= last) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::size_t DisplayWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (char32_t c : DecodeUtf8(utf8)) {
        // Combining marks sit on the character before them.
        if (c >= 0x0300 && c <= 0x036F) {
            continue;
        }
        width += IsWide(c) ? 2 : 1;
    }
    return width;
}
