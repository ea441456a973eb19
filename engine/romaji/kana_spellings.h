// The romaji spellings of kana, as data: every spelling that a current Japanese input method
// turns into the kana of its row.
#pragma once

#include <span>
#include <string_view>

struct KanaSpellings {
    // One to two kana, hiragana and the long-vowel mark.
    std::u32string_view kana;
    // The spellings, separated by single spaces. Those that begin with x or l type small kana
    // and are taken from the player only, never read from the question file.
    std::string_view spellings;
};

// Each spelling appears in exactly one row. The sokuon's spelling by doubling and the single n
// of the moraic nasal depend on the next kana, so they are the reader's and the judge's rules,
// not rows of the table.
std::span<const KanaSpellings> KanaSpellingTable();
