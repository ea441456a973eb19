/*
 * Corrects the readings of numbers in a parsed sentence, changing the word list in place. Each run
 * of touching number words is taken together with the counter suffix that touches it, if there is
 * one. Numbers in digits keep their words and at most change the counter's reading, while kanji
 * numbers are merged into one word with a reading for the whole.
 */
#include "engine/reading/number_reading.h"

#include "engine/reading/counter_table.h"
#include "engine/reading/utf8_text.h"

namespace {

std::string_view Surface(std::string_view text, const Morpheme& word) {
    return text.substr(word.begin, word.length);
}

bool Adjacent(const Morpheme& before, const Morpheme& after) {
    // Positions are in bytes, so a space between two words leaves a gap and parts them.
    return after.begin == before.begin + before.length;
}

// The end of the run of number words from at: MeCab parts 三百六十五 into five of them.
std::size_t RunEnd(const std::vector<Morpheme>& words, std::size_t at) {
    std::size_t end = at + 1;
    while (end < words.size() && words[end].subclass == "数" &&
           Adjacent(words[end - 1], words[end])) {
        ++end;
    }
    return end;
}

void Join(std::vector<Morpheme>& words, std::size_t at, std::size_t end,
          const std::u32string& reading, std::string subclass) {
    // The span is measured before words[at] is overwritten, since that may also be the last word
    // of the range.
    const std::size_t begin = words[at].begin;
    const std::size_t length = words[end - 1].begin + words[end - 1].length - begin;
    words[at] =
        Morpheme{begin, length, "名詞", std::move(subclass), "*", EncodeUtf8(reading), true};
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                words.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace

void ReadNumbers(std::string_view text, std::vector<Morpheme>& words) {
    for (std::size_t at = 0; at < words.size(); ++at) {
        if (words[at].subclass != "数") {
            continue;
        }
        const std::size_t end = RunEnd(words, at);
        const std::string_view number = text.substr(
            words[at].begin, words[end - 1].begin + words[end - 1].length - words[at].begin);
        const std::u32string characters = DecodeUtf8(number);
        const bool counted = end < words.size() && words[end].partOfSpeech == "名詞" &&
                             words[end].subclass == "接尾" && Adjacent(words[end - 1], words[end]);
        // A view into text, not into the word list, so it stays valid when Join erases words.
        const std::string_view counter = counted ? Surface(text, words[end]) : std::string_view();
        if (const std::optional<std::uint64_t> digits = DigitsValue(characters)) {
            if (const auto reading =
                    counted ? ReadCounterAfterDigits(counter, *digits) : std::nullopt) {
                words[end].reading = EncodeUtf8(*reading);
            }
            // Resumes after the run, so its remaining number words are not taken as a new number.
            at = end - 1;
            continue;
        }
        // 何 ends in ん as 三 does, and changes a counter's sound as 三 does: 何本 なんぼん.
        const bool what = number == "何";
        // The 0 only lets 何 past the check below; its reading is supplied directly, not by
        // ReadNumeral.
        const std::optional<std::uint64_t> value =
            what ? std::optional<std::uint64_t>(0) : KanjiNumeralValue(characters);
        if (!value) {
            at = end - 1;
            continue;
        }
        const NumeralReading numeral =
            what ? NumeralReading{{}, U"なん", NumeralTail::Three} : ReadNumeral(*value);
        // Testing the end of the surface works both for 月 as its own word and for a month already
        // merged, such as 四月.
        const bool afterMonth = at > 0 && Surface(text, words[at - 1]).ends_with("月");
        if (const auto reading =
                counted ? ReadCounted(counter, *value, numeral, afterMonth) : std::nullopt) {
            // Not a number word any more: a number after it starts a word of its own.
            Join(words, at, end + 1, reading->number + reading->counter, "一般");
        } else if (!what) {
            // Without a counter reading the number is still merged and stays a number word,
            // leaving the word after it untouched.
            Join(words, at, end, numeral.head + numeral.tail, "数");
        }
    }
}
