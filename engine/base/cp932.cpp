#include "engine/base/cp932.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/base/text_encoding.h"

namespace {

struct Cp932Code {
    char16_t unit;
    // One byte when below 0x100, else lead byte then trail byte.
    std::uint16_t bytes;
};

#include "engine/base/cp932_table.inc"

constexpr int kFirstTrail = 0x40;
constexpr int kLastTrail = 0xFC;
constexpr int kTrailCount = kLastTrail - kFirstTrail + 1;
constexpr int kLowLeadRows = 0x9F - 0x81 + 1;
constexpr int kLeadRows = kLowLeadRows + (0xFC - 0xE0 + 1);
static_assert(std::size(kCp932PairTable) == kLeadRows * kTrailCount);

// The character of a lead and trail byte, or 0 when the pair has none.
char16_t DecodePair(unsigned char lead, unsigned char trail) {
    if (trail < kFirstTrail || trail > kLastTrail) {
        return 0;
    }
    const int row = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + kLowLeadRows;
    return kCp932PairTable[row * kTrailCount + trail - kFirstTrail];
}

const Cp932Code* FindCode(char16_t unit) {
    const Cp932Code* end = std::end(kCp932CodeTable);
    const Cp932Code* found =
        std::lower_bound(std::begin(kCp932CodeTable), end, unit,
                         [](const Cp932Code& code, char16_t wanted) { return code.unit < wanted; });
    return found != end && found->unit == unit ? found : nullptr;
}

}  // namespace

std::size_t DecodeCp932(std::string_view bytes, char16_t* out) {
    char16_t* const begin = out;
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        ++i;
        if (byte < 0x80) {
            *out++ = byte;
        } else if (byte >= 0xA1 && byte <= 0xDF) {
            *out++ = static_cast<char16_t>(0xFF61 + byte - 0xA1);
        } else if (!IsCp932LeadByte(byte) || i == size) {
            *out++ = kCp932Replacement;
        } else {
            const unsigned char trail = static_cast<unsigned char>(bytes[i]);
            const char16_t unit = DecodePair(byte, trail);
            *out++ = unit != 0 ? unit : kCp932Replacement;
            // A stray lead byte must not swallow the ASCII character after it, so an ASCII
            // byte that does not pair is read again on its own.
            if (unit != 0 || trail >= 0x80) {
                ++i;
            }
        }
    }
    return static_cast<std::size_t>(out - begin);
}

std::optional<std::string> EncodeCp932(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        if (unit < 0x80) {
            bytes.push_back(static_cast<char>(unit));
            continue;
        }
        // Surrogates are absent from the table: characters beyond the BMP have no form here.
        const Cp932Code* code = FindCode(unit);
        if (code == nullptr) {
            return std::nullopt;
        }
        if (code->bytes >= 0x100) {
            bytes.push_back(static_cast<char>(code->bytes >> 8));
        }
        bytes.push_back(static_cast<char>(code->bytes & 0xFF));
    }
    return bytes;
}
