// Texts formatted as the framework's string formatting does it: printf's conversions, with the
// C library's rounding ("%3.1f" of 59.999657 is "60.0"), in the "C" locale whatever locale the
// program runs in, so a decimal point is always a full stop.
//
// Does: format into UTF-8 and return the text; formats are UTF-8 like every fixed text.
// Does not: take code page 932 bytes; convert those before, or pass them through %s and convert
// the result.
#pragma once

#include <QString>

__attribute__((format(printf, 1, 2))) QString FormatString(const char* format, ...);
