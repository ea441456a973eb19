// A question file's bytes to and from Unicode in the encoding the engine decided for the file.
//
// Does: decode for the screen (UTF-8 with U+FFFD for what is not well-formed, code page 932 as
// its codec does); encode editor text, reporting characters that code page 932 cannot hold.
// Does not: decide the encoding; that comes from the file's own bytes, in the engine.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/text_encoding.h"

QString DecodeText(std::string_view bytes, TextEncoding encoding);

// The first maxChars characters only, decoding no more bytes than they take, for a line that
// may be far longer than any window shows.
QString DecodePrefix(std::string_view bytes, TextEncoding encoding, std::size_t maxChars);

// Nothing when a character has no form in the encoding; UTF-8 holds every character.
std::optional<std::string> EncodeText(const QString& text, TextEncoding encoding);
