// The rows of the IPA dictionary's source files, the CSVs MeCab's dictionary is compiled from:
// surface, left and right context ids, cost, four part-of-speech fields, conjugation type and
// form, base form, reading in katakana, pronunciation; in EUC-JP.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// The parts of speech a drill asks. Nouns leave out proper nouns, numbers, pronouns, suffixes
// and the nouns that never stand alone (非自立, 特殊): names and counters make poor practice,
// and 方 or こと alone is not a word a learner looks for.
enum class DrillWordClass { Noun, Verb, Adjective, Adverb };

struct IpadicWord {
    // UTF-8.
    std::string_view surface;
    // UTF-8 katakana.
    std::string_view reading;
    DrillWordClass wordClass;
};

// Calls onWord for each row of a drill's part of speech, verbs and adjectives in their dictionary
// form (基本形) only, and returns how many rows it left out for a character that does not decode.
std::size_t ForEachIpadicWord(std::string_view bytes,
                              const std::function<void(const IpadicWord&)>& onWord);
