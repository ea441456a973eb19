// Which characters are written Japanese: the readers that lay a text against kana need to know
// its kana from its kanji, and both from the rest.
#pragma once

// Hiragana, katakana and the long vowel mark ー.
constexpr bool IsKanaCharacter(char32_t c) {
    return (c >= U'ぁ' && c <= U'ゖ') || (c >= U'ァ' && c <= U'ヺ') || c == U'ー';
}

// The ideographs, and the marks that are read as a kanji is, by the word: 々 〆 〇, the
// iteration marks and ヵ ヶ (三ヶ月).
constexpr bool IsKanjiCharacter(char32_t c) {
    const bool marks = (c >= U'々' && c <= U'〇') || c == U'ゝ' || c == U'ゞ' || c == U'ヽ' ||
                       c == U'ヾ' || c == U'ヵ' || c == U'ヶ';
    return marks || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}
