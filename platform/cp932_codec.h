// Code page 932 (Shift_JIS with the vendor extensions) to and from Unicode.
//
// Does: decode any bytes without failing (bytes below 0x80 as ASCII, A1 to DF as half-width
// katakana; 0x80, 0xA0, FD to FF, an unmapped pair and a lead byte at the end as U+FFFD, a bad
// trail byte that is ASCII being read again as itself); encode Unicode text, reporting
// characters that have no code page 932 form.
// Does not: guess encodings, or touch the bytes the program keeps: lines stay code page 932
// everywhere and are converted only where they are shown.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

QString Cp932ToUnicode(std::string_view bytes);

// The code page 932 bytes of text, or nothing when a character has no such form (characters
// beyond the BMP and lone surrogates included). Where there are several codes or no exact one,
// the bytes are iconv's: a JIS row before NEC row 13 before IBM's FA-FC before NEC's copies of
// those in ED-EE, and one-way forms such as U+00A5 as 5C and U+203E as 7E.
std::optional<std::string> UnicodeToCp932(const QString& text);
