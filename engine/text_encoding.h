// The encoding of a question file, decided from its own bytes: the system keeps the bytes as
// they are and only the front end decodes them, so the engine needs no converter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class TextEncoding { Cp932, Utf8 };

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// True when the bytes are well-formed UTF-8: shortest forms only, no surrogates, nothing past
// U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Decides the encoding of a file's lines as read and takes a leading byte-order mark off the
// first line. A mark means UTF-8; otherwise the first kGameLineCapacity lines (those a game
// reads) must be valid UTF-8 and hold at least one multi-byte sequence. Anything else is code
// page 932, so a plain ASCII file reads the same either way.
TextEncoding TakeEncoding(std::vector<std::string>& lines);
