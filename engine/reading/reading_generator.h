// Answers from the reading of their question: a question file's line read with MeCab, its
// readings corrected by our own table and spelled in romaji.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/text_encoding.h"
#include "engine/reading/generated_answer.h"
#include "engine/reading/mecab_tagger.h"

// How much likelier the dictionary must find a sentence's best reading than any other for the
// reading to be sure, in MeCab's cost: the IPA dictionary's costs are 800 times the log of the
// odds, so a reading within this margin is at least 1/e (37 %) as likely as the best.
inline constexpr long kSureReadingMargin = 800;

class CReadingGenerator {
  public:
    explicit CReadingGenerator(std::filesystem::path dictionary = kIpadicFolder,
                               std::string library = kMecabLibrary);

    // Opens MeCab when not yet tried; Ready when readings can be made.
    TaggerState Open();

    // The answer for the line, in the line's encoding; nothing when MeCab cannot be opened.
    std::optional<GeneratedAnswer> Generate(std::string_view line, TextEncoding encoding);

    // The answer for text in UTF-8, as a pasted text is.
    std::optional<GeneratedAnswer> GenerateUtf8(std::string_view text);

    // How much more than the best the likeliest parse of the text that reads otherwise costs,
    // looking no further than within; nothing when none within reads otherwise.
    std::optional<long> OtherReadingCost(std::string_view text, long within);

  private:
    struct Reading {
        GeneratedAnswer answer;
        std::optional<long> otherReadingCost;
    };
    std::optional<Reading> Read(std::string_view text, long within);

    CMecabTagger m_tagger;
};
