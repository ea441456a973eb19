#include "platform/cp932_codec.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/text_encoding.h"

namespace {

struct Cp932Code {
    char16_t unit;
    // One byte when below 0x100, else lead byte then trail byte.
    uint16_t bytes;
};

#include "platform/cp932_table.inc"

constexpr int kFirstTrail = 0x40;
constexpr int kLastTrail = 0xFC;
constexpr int kTrailCount = kLastTrail - kFirstTrail + 1;
constexpr int kLowLeadRows = 0x9F - 0x81 + 1;
constexpr int kLeadRows = kLowLeadRows + (0xFC - 0xE0 + 1);
static_assert(std::size(kCp932PairTable) == kLeadRows * kTrailCount);

constexpr char16_t kReplacement = 0xFFFD;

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

QString Cp932ToUnicode(std::string_view bytes) {
    // No byte yields more than one UTF-16 unit, so the result never outgrows the input.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    char16_t* const begin = out;
    const size_t size = bytes.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        ++i;
        if (byte < 0x80) {
            *out++ = byte;
        } else if (byte >= 0xA1 && byte <= 0xDF) {
            *out++ = static_cast<char16_t>(0xFF61 + byte - 0xA1);
        } else if (!IsCp932LeadByte(byte) || i == size) {
            *out++ = kReplacement;
        } else {
            const unsigned char trail = static_cast<unsigned char>(bytes[i]);
            const char16_t unit = DecodePair(byte, trail);
            *out++ = unit != 0 ? unit : kReplacement;
            // A stray lead byte must not swallow the ASCII character after it, so an ASCII
            // byte that does not pair is read again on its own.
            if (unit != 0 || trail >= 0x80) {
                ++i;
            }
        }
    }
    text.truncate(out - begin);
    return text;
}

std::optional<std::string> UnicodeToCp932(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()) * 2);
    for (const QChar qc : text) {
        const char16_t unit = qc.unicode();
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
