// The file check's readings: only the pairs a game asks are compared, and each mismatch names
// its question line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/question_file.h"
#include "engine/reading/reading_check.h"

namespace {

std::vector<std::size_t> MismatchLines(const std::vector<std::string>& lines) {
    CReadingGenerator generator;
    const std::optional<std::vector<ReadingMismatch>> mismatches =
        CheckReadings(generator, lines, TextEncoding::Utf8);
    EXPECT_TRUE(mismatches);
    std::vector<std::size_t> found;
    for (const ReadingMismatch& mismatch : mismatches.value_or(std::vector<ReadingMismatch>{})) {
        found.push_back(mismatch.line);
    }
    return found;
}

TEST(ReadingCheck, ListsTheQuestionLinesOfMismatchedPairs) {
    EXPECT_EQ(MismatchLines({"雨が降る。", "ame ga furu.", "雨が降る。", "yuki ga furu.", "本",
                             "hon", "猫", "inu"}),
              (std::vector<std::size_t>{3, 7}));
}

TEST(ReadingCheck, PairsNeverAskedAreLeftToTheOtherChecks) {
    std::vector<std::string> lines = {"", "inu", "猫", "", "猫", "ｉｎｕ", "猫"};
    EXPECT_TRUE(MismatchLines(lines).empty());
    // Past the lines a game reads, and an unpaired last line.
    lines.assign(kGameLineCapacity, "本");
    for (std::size_t i = 1; i < lines.size(); i += 2) {
        lines[i] = "hon";
    }
    lines.insert(lines.end(), {"猫", "inu", "猫"});
    EXPECT_TRUE(MismatchLines(lines).empty());
}

// A drill's question is a label or the keys, not words with a reading; the Japanese questions
// beside them, half-width katakana and a question that mixes letters and kana, are still read.
TEST(ReadingCheck, QuestionsWithoutJapaneseHaveNoReadingToSpell) {
    EXPECT_EQ(MismatchLines({"fff jjj", "fjfj ffjj", "Q000", "asdf jkl;", "ＡＢＣ", "a b c", "東京",
                             "Tokyo", "ｶﾀｶﾅ", "hiragana", "CDを", "CD ga"}),
              (std::vector<std::size_t>{7, 9, 11}));
}

TEST(ReadingCheck, NothingWithoutTheDictionary) {
    CReadingGenerator generator("/nonexistent/ipadic-utf8");
    EXPECT_FALSE(CheckReadings(generator, {"猫", "inu"}, TextEncoding::Utf8));
}

}  // namespace
