#include "engine/base/text_encoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The number of continuation bytes after a lead byte and the smallest code point the
// sequence may carry; 0 continuation bytes for a byte that cannot lead.
struct LeadByte {
    int continuations;
    std::uint32_t smallest;
};

LeadByte ClassifyLead(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {1, 0x80};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {2, 0x800};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {3, 0x10000};
    }
    return {0, 0};
}

// Returns the length of the sequence at the start of bytes, or 0 when it is not well-formed.
std::size_t SequenceLength(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) {
        return 1;
    }
    const LeadByte kind = ClassifyLead(lead);
    if (kind.continuations == 0 || bytes.size() <= static_cast<std::size_t>(kind.continuations)) {
        return 0;
    }
    std::uint32_t codePoint = lead & (0x3F >> kind.continuations);
    for (int i = 1; i <= kind.continuations; ++i) {
        const auto next = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < kind.smallest || surrogate || codePoint > 0x10FFFF) {
        return 0;
    }
    return static_cast<std::size_t>(kind.continuations) + 1;
}

// Whether the bytes are valid UTF-8, and whether they hold a multi-byte sequence.
struct Utf8Scan {
    bool valid = true;
    bool multiByte = false;
};

Utf8Scan ScanUtf8(std::string_view bytes) {
    Utf8Scan scan;
    while (!bytes.empty()) {
        // Runs of ASCII are the common case and need no decoding.
        const auto ascii = std::find_if(bytes.begin(), bytes.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        });
        bytes.remove_prefix(static_cast<std::size_t>(ascii - bytes.begin()));
        if (bytes.empty()) {
            break;
        }
        const std::size_t length = SequenceLength(bytes);
        if (length == 0) {
            scan.valid = false;
            return scan;
        }
        scan.multiByte = true;
        bytes.remove_prefix(length);
    }
    return scan;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    return ScanUtf8(bytes).valid;
}

std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        if (length == 0) {
            bytes.remove_prefix(1);
            continue;
        }
        const auto lead = static_cast<unsigned char>(bytes[0]);
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            c = (c << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
        }
        text.push_back(c);
        bytes.remove_prefix(length);
    }
    return text;
}

TextEncoding TakeEncoding(std::vector<std::string>& lines) {
    if (!lines.empty() && lines.front().starts_with(kUtf8ByteOrderMark)) {
        lines.front().erase(0, kUtf8ByteOrderMark.size());
        return TextEncoding::Utf8;
    }
    bool multiByte = false;
    for (const std::string& line : lines) {
        const Utf8Scan scan = ScanUtf8(line);
        if (!scan.valid) {
            return TextEncoding::Cp932;
        }
        multiByte = multiByte || scan.multiByte;
    }
    return multiByte ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

std::string_view WholeCharacterPrefix(std::string_view bytes, TextEncoding encoding,
                                      std::size_t maxBytes) {
    if (bytes.size() <= maxBytes) {
        return bytes;
    }
    std::size_t end = 0;
    if (encoding == TextEncoding::Utf8) {
        end = maxBytes;
        while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) {
            --end;
        }
    } else {
        // A trail byte can look like a lead byte, so the characters are counted from the start.
        for (std::size_t next = 0; next <= maxBytes;) {
            end = next;
            next += IsCp932LeadByte(static_cast<unsigned char>(bytes[next])) ? 2 : 1;
        }
    }
    return bytes.substr(0, end);
}

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}
