// One word of the drills' word list: a common word as it is written, with what a typist types
// for it in each way of typing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The ways of typing a drill follows; each has its own keys, mastery and unlocked keys.
enum class DrillMode : std::uint8_t { Romaji, Kana };

struct DrillWord {
    // UTF-8, as the word is written (漢字かな).
    std::string written;
    // UTF-8 hiragana.
    std::string reading;
    // ASCII: the reading spelled as an input method types it.
    std::string romaji;
    // The reading's kana keystrokes, one byte each as the kana judge reads them.
    std::string kanaKeys;
    // The highest school grade of the word's kanji (1 to 6, 8 for the rest of the common
    // kanji); 0 when it is written in kana alone.
    std::int8_t grade = 0;

    bool operator==(const DrillWord&) const = default;
};

// The keys a word is typed with in the mode, one byte each, as the game counts and times them.
std::string_view DrillKeys(const DrillWord& word, DrillMode mode);
