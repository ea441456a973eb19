#include "engine/reading/reading_corrections.h"

#include <array>
#include <string>

namespace {

enum class Before { Anything, NoNumber };

struct CorrectedWord {
    std::string_view surface;
    std::string_view reading;
};

struct Correction {
    // The words as a typist divides them; the second may be empty.
    std::array<CorrectedWord, 2> words;
    // What the word before must be: in 十一時雨 the 一時 is not "for a while".
    Before before;
};

constexpr Correction kCorrections[] = {
    {{{{"明後日", "アサッテ"}, {}}}, Before::Anything},
    // The dictionary reads 物 after 洗濯 as ブツ.
    {{{{"洗濯物", "センタクモノ"}, {}}}, Before::Anything},
    {{{{"一時", "イチジ"}, {"雨", "アメ"}}}, Before::NoNumber},
    // The dictionary reads 中 after a length of time as チュウ.
    {{{{"一日中", "イチニチジュウ"}, {}}}, Before::NoNumber},
};

// How many words from at spell the correction's words together, or 0 when they do not.
std::size_t Matches(std::string_view text, const std::vector<Morpheme>& words, std::size_t at,
                    const Correction& correction) {
    if (correction.before == Before::NoNumber && at > 0 && words[at - 1].subclass == "数") {
        return 0;
    }
    const std::string spelled =
        std::string(correction.words[0].surface) + std::string(correction.words[1].surface);
    std::size_t length = 0;
    for (std::size_t end = at; end < words.size(); ++end) {
        if (end > at && words[end].begin != words[end - 1].begin + words[end - 1].length) {
            return 0;
        }
        length += words[end].length;
        if (length >= spelled.size()) {
            return length == spelled.size() && text.substr(words[at].begin, length) == spelled
                       ? end + 1 - at
                       : 0;
        }
    }
    return 0;
}

Morpheme CorrectedMorpheme(std::size_t begin, const CorrectedWord& corrected) {
    return {begin, corrected.surface.size(),       "名詞", "一般",
            "*",   std::string(corrected.reading), true};
}

// The dictionary takes 雨 after a noun for a suffix ウ (一時雨 いちじう, 一日中雨 ...う), which
// ordinary text writes only inside words of its own (雷雨, 豪雨).
bool IsRainSuffix(std::string_view text, const Morpheme& word) {
    return word.subclass == "接尾" && text.substr(word.begin, word.length) == "雨";
}

}  // namespace

void CorrectReadings(std::string_view text, std::vector<Morpheme>& words) {
    for (std::size_t at = 0; at < words.size(); ++at) {
        if (IsRainSuffix(text, words[at])) {
            words[at] = CorrectedMorpheme(words[at].begin, {"雨", "アメ"});
            continue;
        }
        for (const Correction& correction : kCorrections) {
            const std::size_t count = Matches(text, words, at, correction);
            if (count == 0) {
                continue;
            }
            std::vector<Morpheme> corrected;
            std::size_t begin = words[at].begin;
            for (const CorrectedWord& word : correction.words) {
                if (!word.surface.empty()) {
                    corrected.push_back(CorrectedMorpheme(begin, word));
                    begin += word.surface.size();
                }
            }
            const auto first = words.begin() + static_cast<std::ptrdiff_t>(at);
            words.erase(first, first + static_cast<std::ptrdiff_t>(count));
            words.insert(words.begin() + static_cast<std::ptrdiff_t>(at), corrected.begin(),
                         corrected.end());
            at += corrected.size() - 1;
            break;
        }
    }
}
