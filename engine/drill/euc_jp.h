// EUC-JP, the encoding of the dictionaries the drills' word list is made from. JIS X 0208 has
// the same characters at the same row and cell in EUC-JP and in code page 932, so the engine's
// one code page 932 table serves both.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Appends the UTF-8 of the bytes to utf8 and returns how many characters it left out: the
// three-byte codes of JIS X 0212, which code page 932 lacks, a pair with no character and any
// byte that begins no character. Half-width katakana come through as they are.
std::size_t DecodeEucJp(std::string_view bytes, std::string& utf8);
