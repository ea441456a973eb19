#include "engine/reading/utf8_text.h"

#include <iconv.h>

namespace {

// The length of the sequence that lead begins, 0 when lead begins none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// glibc's iconv holds the same code page 932 mapping that the front end shows.
std::string Cp932ToUtf8(std::string_view line) {
    const iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return {};
    }
    std::string out(line.size() * 3 + 4, '\0');
    char* in = const_cast<char*>(line.data());
    std::size_t inLeft = line.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1)) {
            break;
        }
        // Each byte gives at most three of UTF-8, so the output never runs short; a byte
        // without a character is skipped.
        ++in;
        --inLeft;
    }
    iconv_close(converter);
    out.resize(out.size() - toLeft);
    return out;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[at]));
        if (length == 0 || at + length > bytes.size() || !IsValidUtf8(bytes.substr(at, length))) {
            ++at;
            continue;
        }
        char32_t c = length == 1 ? static_cast<unsigned char>(bytes[at])
                                 : static_cast<unsigned char>(bytes[at]) & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            c = (c << 6) | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
        }
        text.push_back(c);
        at += length;
    }
    return text;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 3);
    for (const char32_t c : text) {
        AppendUtf8(bytes, c);
    }
    return bytes;
}

std::string ToUtf8(std::string_view line, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? std::string(line) : Cp932ToUtf8(line);
}
