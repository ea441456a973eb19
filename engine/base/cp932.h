// Code page 932 (Shift_JIS with the vendor extensions) to and from UTF-16: the one mapping that
// the screen, the editor and the readings all use, so that they show the same text for the same
// bytes, bad bytes included.
//
// Does: decode any bytes without failing (bytes below 0x80 as ASCII, A1 to DF as half-width
// katakana; 0x80, 0xA0, FD to FF, an unmapped pair and a lead byte at the end each as one
// U+FFFD, a bad trail byte that is ASCII being read again as itself); encode UTF-16 text,
// reporting characters that have no code page 932 form.
// Does not: guess encodings, or touch the bytes the program keeps: lines stay code page 932
// everywhere and are converted only where they are shown or read aloud.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What a byte or pair without a character decodes to.
inline constexpr char16_t kCp932Replacement = 0xFFFD;

// Writes the characters of the bytes to out and returns how many it wrote. No byte yields more
// than one unit, so out must hold bytes.size() of them; none is a surrogate.
std::size_t DecodeCp932(std::string_view bytes, char16_t* out);

// The code page 932 bytes of the text, or nothing when a character has no such form (characters
// beyond the BMP and lone surrogates included). Where there are several codes or no exact one,
// the bytes are iconv's: a JIS row before NEC row 13 before IBM's FA-FC before NEC's copies of
// those in ED-EE, and one-way forms such as U+00A5 as 5C and U+203E as 7E.
std::optional<std::string> EncodeCp932(std::u16string_view text);
