#include "engine/reading/reading_generator.h"

#include <string>

#include "engine/reading/reading_corrections.h"
#include "engine/reading/utf8_text.h"

CReadingGenerator::CReadingGenerator(std::filesystem::path dictionary, std::string library)
    : m_tagger(std::move(dictionary), std::move(library)) {}

TaggerState CReadingGenerator::Open() {
    return m_tagger.Open();
}

std::optional<GeneratedAnswer> CReadingGenerator::Generate(std::string_view line,
                                                           TextEncoding encoding) {
    return GenerateUtf8(ToUtf8(line, encoding));
}

std::optional<GeneratedAnswer> CReadingGenerator::GenerateUtf8(std::string_view text) {
    std::optional<std::vector<Morpheme>> words = m_tagger.Analyse(text);
    if (!words) {
        return std::nullopt;
    }
    CorrectReadings(text, *words);
    return BuildAnswer(text, *words);
}
