// The encoding of a question file, decided from its own bytes: the system keeps the bytes as
// they are and decodes them only where they are shown or read (engine/base/cp932.h), so a file is
// written back as it was read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class TextEncoding { Cp932, Utf8 };

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The first byte of a two-byte character of code page 932.
constexpr bool IsCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// At most maxBytes of the text, ending on a whole character of the encoding.
std::string_view WholeCharacterPrefix(std::string_view bytes, TextEncoding encoding,
                                      std::size_t maxBytes);

// True when the bytes are well-formed UTF-8: shortest forms only, no surrogates, nothing past
// U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

void AppendUtf8(std::string& text, char32_t c);

// Code points of well-formed sequences; a byte that starts none is skipped.
std::u32string DecodeUtf8(std::string_view bytes);

// Decides the encoding of a file's lines as read and takes a leading byte-order mark off the
// first line. A mark means UTF-8; otherwise every line read must be valid UTF-8 and one at
// least must hold a multi-byte sequence. Anything else is code page 932, so a plain ASCII file
// reads the same either way. A reader of the whole file, which may also write to it, thus
// judges all of it, while a game judges the lines it shows.
TextEncoding TakeEncoding(std::vector<std::string>& lines);
