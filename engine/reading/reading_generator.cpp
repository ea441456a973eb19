#include "engine/reading/reading_generator.h"

#include <string>

#include "engine/reading/number_reading.h"
#include "engine/reading/reading_corrections.h"
#include "engine/reading/utf8_text.h"

namespace {

// Parses that differ only in parts of speech read alike, and a long sentence has many of them
// within the margin; past this many the reading counts as sure.
constexpr std::size_t kMostParses = 32;

GeneratedAnswer Answer(std::string_view text, std::vector<Morpheme>& words) {
    CorrectReadings(text, words);
    ReadNumbers(text, words);
    return BuildAnswer(text, words);
}

}  // namespace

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
    std::optional<Reading> reading = Read(text, kSureReadingMargin - 1);
    if (!reading) {
        return std::nullopt;
    }
    reading->answer.ambiguousReading = reading->otherReadingCost.has_value();
    return std::move(reading->answer);
}

std::optional<long> CReadingGenerator::OtherReadingCost(std::string_view text, long within) {
    const std::optional<Reading> reading = Read(text, within);
    return reading ? reading->otherReadingCost : std::nullopt;
}

std::optional<CReadingGenerator::Reading> CReadingGenerator::Read(std::string_view text,
                                                                  long within) {
    std::optional<std::vector<MecabParse>> parses = m_tagger.Analyse(text, within, kMostParses);
    if (!parses) {
        return std::nullopt;
    }
    Reading reading{Answer(text, parses->front().words), std::nullopt};
    for (std::size_t i = 1; i < parses->size(); ++i) {
        MecabParse& parse = (*parses)[i];
        if (Answer(text, parse.words).kana != reading.answer.kana) {
            reading.otherReadingCost = parse.cost - parses->front().cost;
            break;
        }
    }
    return reading;
}
