// Spells kana in romaji as an input method types them: the first spelling of each row of the
// kana table, which is the Hepburn one, with the rules that depend on the next kana.
#pragma once

#include <string>
#include <string_view>

// Hiragana for katakana; every other character as it is.
char32_t ToHiragana(char32_t c);

// One word of hiragana, the long-vowel mark and ASCII, the ASCII kept as it is. ん is n, or nn
// before a vowel, y or n; っ doubles the next consonant and is xtsu before a vowel, ASCII or at
// the end.
std::string SpellWord(std::u32string_view word);
