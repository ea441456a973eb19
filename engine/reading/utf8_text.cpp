#include "engine/reading/utf8_text.h"

#include <iconv.h>

namespace {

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
