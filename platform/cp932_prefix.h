// The beginning of a code page 932 line as Unicode, for showing a line that may be far longer
// than any window can show: only the bytes of the first characters are decoded.
//
// Does: decode at most the given number of characters from the start, never splitting a
// double-byte character, with the decoding rules of Cp932ToUnicode.
// Does not: measure the text; the caller picks a count that covers its space.
#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

QString Cp932PrefixToUnicode(std::string_view bytes, std::size_t maxChars);
