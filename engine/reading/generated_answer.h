// The answer line made from a sentence's words: romaji divided into words as in ordinary
// romaji text, with what the reading could not be sure of.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reading/morpheme.h"

struct GeneratedAnswer {
    std::string romaji;
    // The reading in hiragana, with the characters kept as they are typed.
    std::u32string kana;
    // A word the dictionary does not know was spelled from its own kana or left out.
    bool unknownWords = false;
    // The dictionary finds the sentence nearly as likely read otherwise (十分: じゅうぶん or
    // じゅっぷん).
    bool ambiguousReading = false;
    // Where each word of the answer begins in the sentence, in bytes: the places to cut it.
    std::vector<std::size_t> wordStarts;
};

// The answer for the UTF-8 text that words part.
GeneratedAnswer BuildAnswer(std::string_view text, const std::vector<Morpheme>& words);
