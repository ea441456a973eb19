// The counters whose sound, or the sound of the number before them, changes with the number's
// last element: 一本 いっぽん, 三本 さんぼん, 四時 よじ, 二日 ふつか.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reading/kanji_numeral.h"

// What a number and the counter after it read as when the number's own reading changes.
struct CountedReading {
    std::u32string number;  // the number's reading; empty when the whole reading is in counter
    std::u32string counter;
};

// The counter's reading after the number, in hiragana; nothing for a counter the table does
// not hold. afterMonth: the number follows a month, so 一日 is the first of it.
std::optional<CountedReading> ReadCounted(std::string_view counter, std::uint64_t value,
                                          const NumeralReading& number, bool afterMonth);

// The counter's reading after a number written in digits, which are typed as they are: only
// the counter's own sound changes (3本 ぼん, 1分 ぷん).
std::optional<std::u32string> ReadCounterAfterDigits(std::string_view counter, std::uint64_t value);
