// Whether an answer line spells its question's reading. Only real differences count: spaces and
// punctuation are ignored, and so are the spellings a typist may choose between (は/わ, へ/え,
// を/お, じ/ぢ, ず/づ, and a long vowel written with う, with the vowel again or with ー).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/text_encoding.h"
#include "engine/reading/reading_generator.h"

struct ReadingComparison {
    bool matches = false;
    // For showing: the question's reading and the answer's, romaji words read as kana.
    std::u32string questionKana;
    std::u32string answerKana;
};

// Whether the two answer lines, as the romaji reader reads them, are the same reading.
bool SameReading(std::string_view answer, std::string_view otherAnswer);

// The answer's kana as the romaji reader reads it, the rest as typed.
std::u32string AnswerKana(std::string_view answer);

// The answer compared with the reading of its question, both lines in the file's encoding;
// nothing when MeCab cannot be opened.
std::optional<ReadingComparison> CompareWithReading(CReadingGenerator& generator,
                                                    std::string_view question,
                                                    std::string_view answer, TextEncoding encoding);
