// Answers from the reading of their question: a question file's line read with MeCab, its
// readings corrected by our own table and spelled in romaji.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reading/generated_answer.h"
#include "engine/reading/mecab_tagger.h"
#include "engine/text_encoding.h"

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

  private:
    CMecabTagger m_tagger;
};
