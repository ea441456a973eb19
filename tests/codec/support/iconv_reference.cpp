#include "tests/codec/support/iconv_reference.h"

#include <stdexcept>

namespace {

std::optional<std::string> Convert(iconv_t cd, const std::string& input) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string output(4 * input.size() + 8, '\0');
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char* out = output.data();
    size_t outLeft = output.size();
    if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
        iconv(cd, nullptr, nullptr, &out, &outLeft) == static_cast<size_t>(-1)) {
        return std::nullopt;
    }
    output.resize(output.size() - outLeft);
    return output;
}

iconv_t Open(const char* to, const char* from) {
    const iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("iconv has no CP932 converter");
    }
    return cd;
}

}  // namespace

IconvReference::IconvReference()
    : m_decoder(Open("UTF-16LE", "CP932")), m_encoder(Open("CP932", "UTF-16LE")) {}

IconvReference::~IconvReference() {
    iconv_close(m_decoder);
    iconv_close(m_encoder);
}

std::optional<std::u16string> IconvReference::Decode(const std::string& bytes) {
    const std::optional<std::string> utf16 = Convert(m_decoder, bytes);
    if (!utf16) {
        return std::nullopt;
    }
    std::u16string text;
    for (size_t i = 0; i + 1 < utf16->size(); i += 2) {
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>((*utf16)[i]) |
                                             static_cast<unsigned char>((*utf16)[i + 1]) << 8));
    }
    return text;
}

std::optional<std::string> IconvReference::Encode(char16_t unit) {
    return Convert(m_encoder, {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)});
}
