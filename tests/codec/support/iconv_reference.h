// glibc's iconv "CP932", one character at a time: the reference the codec is checked against.
#pragma once

#include <iconv.h>

#include <optional>
#include <string>

class IconvReference {
  public:
    IconvReference();
    ~IconvReference();
    // Owns two iconv descriptors.
    IconvReference(const IconvReference&) = delete;
    IconvReference& operator=(const IconvReference&) = delete;

    // The UTF-16 text of bytes, or nothing when iconv refuses any of them.
    std::optional<std::u16string> Decode(const std::string& bytes);
    // The bytes of one BMP character, or nothing when iconv cannot encode it.
    std::optional<std::string> Encode(char16_t unit);

  private:
    iconv_t m_decoder;
    iconv_t m_encoder;
};
