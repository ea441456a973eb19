#include "engine/reading/utf8_text.h"

#include "engine/base/cp932.h"

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 3);
    for (const char32_t c : text) {
        AppendUtf8(bytes, c);
    }
    return bytes;
}

std::string ToUtf8(std::string_view line, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        return std::string(line);
    }
    // The same characters as the screen shows, bad bytes as U+FFFD included, so that a reading
    // is of the question the player sees.
    std::u16string units(line.size(), u'\0');
    units.resize(DecodeCp932(line, units.data()));
    std::string bytes;
    bytes.reserve(units.size() * 3);
    for (const char16_t unit : units) {
        AppendUtf8(bytes, unit);
    }
    return bytes;
}
