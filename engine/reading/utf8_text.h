// The UTF-8 that MeCab reads: decoding it to code points, encoding code points, and bringing a
// question file's line to it from code page 932.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/text_encoding.h"

std::string EncodeUtf8(std::u32string_view text);

// The line in UTF-8; code page 932 bytes with no character become U+FFFD, as on the screen.
std::string ToUtf8(std::string_view line, TextEncoding encoding);
