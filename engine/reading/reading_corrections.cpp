#include "engine/reading/reading_corrections.h"

#include <array>
#include <span>

namespace {

enum class Before { Anything, NoNumber, Month };

struct Correction {
    // The surfaces of the consecutive words, as MeCab parts them; the second may be empty.
    std::array<std::string_view, 2> surfaces;
    std::string_view reading;
    // What the word before must be: 十一人 is not ひとり, and 一日 is ついたち only as a date.
    Before before;
};

constexpr Correction kCorrections[] = {
    {{"一", "人"}, "ヒトリ", Before::NoNumber}, {{"二", "人"}, "フタリ", Before::NoNumber},
    {{"一", "日"}, "ツイタチ", Before::Month},  {{"明後日", ""}, "アサッテ", Before::Anything},
    {{"七", "時"}, "シチジ", Before::Anything},
};

std::string_view Surface(std::string_view text, const Morpheme& word) {
    return text.substr(word.begin, word.length);
}

bool BeforeHolds(std::string_view text, const Morpheme* previous, Before before) {
    switch (before) {
        case Before::Anything:
            return true;
        case Before::NoNumber:
            return previous == nullptr || previous->subclass != "数";
        case Before::Month:
            return previous != nullptr && Surface(text, *previous).ends_with("月");
    }
    return false;
}

// How many words from at the correction spans, or 0 when it does not apply there.
std::size_t Matches(std::string_view text, std::span<const Morpheme> words, std::size_t at,
                    const Correction& correction) {
    const std::size_t count = correction.surfaces[1].empty() ? 1 : 2;
    if (at + count > words.size()) {
        return 0;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const bool adjacent =
            i == 0 || words[at + i].begin == words[at + i - 1].begin + words[at + i - 1].length;
        if (!adjacent || Surface(text, words[at + i]) != correction.surfaces[i]) {
            return 0;
        }
    }
    const Morpheme* previous = at == 0 ? nullptr : &words[at - 1];
    return BeforeHolds(text, previous, correction.before) ? count : 0;
}

}  // namespace

void CorrectReadings(std::string_view text, std::vector<Morpheme>& words) {
    for (std::size_t at = 0; at < words.size(); ++at) {
        for (const Correction& correction : kCorrections) {
            const std::size_t count = Matches(text, words, at, correction);
            if (count == 0) {
                continue;
            }
            Morpheme& word = words[at];
            const Morpheme& last = words[at + count - 1];
            word.length = last.begin + last.length - word.begin;
            word.partOfSpeech = "名詞";
            word.subclass = "一般";
            word.reading = correction.reading;
            word.known = true;
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                        words.begin() + static_cast<std::ptrdiff_t>(at + count));
            break;
        }
    }
}
