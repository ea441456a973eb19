#include "engine/reading/reading_check.h"

#include <algorithm>

#include "engine/base/japanese_script.h"
#include "engine/base/question_file.h"
#include "engine/base/typeable_text.h"
#include "engine/reading/utf8_text.h"

namespace {

// A drill such as fff jjj or Q000 has no reading to spell.
bool HoldsJapanese(std::string_view question, TextEncoding encoding) {
    const std::u32string text = DecodeUtf8(ToUtf8(question, encoding));
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        const bool halfWidthKana = c >= U'ｦ' && c <= U'ﾟ';
        return IsKanaCharacter(c) || IsKanjiCharacter(c) || halfWidthKana;
    });
}

}  // namespace

std::optional<std::vector<ReadingMismatch>> CheckReadings(CReadingGenerator& generator,
                                                          const std::vector<std::string>& lines,
                                                          TextEncoding encoding) {
    if (generator.Open() != TaggerState::Ready) {
        return std::nullopt;
    }
    std::vector<ReadingMismatch> mismatches;
    const std::size_t asked = std::min(lines.size(), kGameLineCapacity) / 2;
    for (std::size_t pair = 0; pair < asked; ++pair) {
        const std::string& question = lines[pair * 2];
        const std::string& answer = lines[pair * 2 + 1];
        if (question.empty() || answer.empty() ||
            FindUntypeableByte(answer) != std::string_view::npos ||
            !HoldsJapanese(question, encoding)) {
            continue;
        }
        std::optional<ReadingComparison> comparison =
            CompareWithReading(generator, question, answer, encoding);
        if (comparison && !comparison->matches) {
            mismatches.push_back({pair * 2 + 1, std::move(*comparison)});
        }
    }
    return mismatches;
}
