// Numbers written in kanji, read as they are spoken: 三百 さんびゃく, 八千 はっせん, 二〇二四
// にせんにじゅうよん. The reading keeps its last element apart, since a counter after it may
// change that element's sound (一本 いっぽん, 三百本 さんびゃっぽん).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The element a number's reading ends in: a digit, a unit, or a myriad.
enum class NumeralTail {
    One,
    Two,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Ten,
    Hundred,
    Thousand,
    TenThousand,
    HundredMillion,
    Trillion,
};

struct NumeralReading {
    std::u32string head;  // in hiragana, all before the last element
    std::u32string tail;  // the last element, in hiragana
    NumeralTail tailKind = NumeralTail::One;
};

// The value of a number in kanji, with units (三百六十五, 一億二千万) or digit by digit
// (二〇二四); nothing for other text, zero, or a value past 9,999 trillion.
std::optional<std::uint64_t> KanjiNumeralValue(std::u32string_view numeral);

// The value of ASCII or full-width digits; nothing for other text or too many digits.
std::optional<std::uint64_t> DigitsValue(std::u32string_view digits);

// How the value, 1 to 9,999 trillion, is spoken.
NumeralReading ReadNumeral(std::uint64_t value);
