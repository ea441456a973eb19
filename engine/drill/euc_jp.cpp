#include "engine/drill/euc_jp.h"

#include <algorithm>

#include "engine/base/cp932.h"
#include "engine/base/text_encoding.h"

namespace {

constexpr unsigned char kSingleShift2 = 0x8E;
constexpr unsigned char kSingleShift3 = 0x8F;

constexpr bool IsEucByte(unsigned char byte) {
    return byte >= 0xA1 && byte <= 0xFE;
}

// The Shift_JIS pair of a JIS row and cell, each 0x21 to 0x7E.
void ShiftJisOf(unsigned row, unsigned cell, char* sjis) {
    const unsigned lead = ((row + 1) >> 1) + (row <= 0x5E ? 0x70 : 0xB0);
    unsigned trail = cell + 0x7E;
    if (row % 2 == 1) {
        trail = cell + (cell >= 0x60 ? 0x20 : 0x1F);
    }
    sjis[0] = static_cast<char>(lead);
    sjis[1] = static_cast<char>(trail);
}

}  // namespace

std::size_t DecodeEucJp(std::string_view bytes, std::string& utf8) {
    std::size_t skipped = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        const unsigned char next = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        if (byte < 0x80) {
            utf8.push_back(static_cast<char>(byte));
            ++i;
            continue;
        }
        char sjis[2];
        std::size_t length = 1;
        if (byte == kSingleShift2 && next >= 0xA1 && next <= 0xDF) {
            sjis[0] = static_cast<char>(next);
            i += 2;
        } else if (IsEucByte(byte) && IsEucByte(next)) {
            ShiftJisOf(byte - 0x80u, next - 0x80u, sjis);
            length = 2;
            i += 2;
        } else {
            ++skipped;
            i = byte == kSingleShift3 ? std::min(bytes.size(), i + 3) : i + 1;
            continue;
        }
        // An unmapped pair whose trail byte is ASCII decodes as a replacement and that byte.
        char16_t units[2] = {};
        if (DecodeCp932(std::string_view(sjis, length), units) != 1 ||
            units[0] == kCp932Replacement) {
            ++skipped;
            continue;
        }
        AppendUtf8(utf8, units[0]);
    }
    return skipped;
}
