// Answers compared with their question's reading: the spellings a typist may choose between
// match, real differences do not.
#include <gtest/gtest.h>

#include <string>

#include "engine/reading/reading_match.h"

namespace {

struct PairCase {
    const char* name;
    std::string generated;
    std::string answer;
    bool same;
};

class ReadingEquality : public testing::TestWithParam<PairCase> {};

TEST_P(ReadingEquality, OnlyRealDifferencesCount) {
    EXPECT_EQ(SameReading(GetParam().generated, GetParam().answer), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ReadingEquality,
    testing::Values(PairCase{"Identical", "kyou ha hare.", "kyou ha hare.", true},
                    PairCase{"SpacesAndPunctuationIgnored", "kyou ha hare.", "kyouha hare", true},
                    PairCase{"HaAsWa", "kyou ha hare.", "kyou wa hare.", true},
                    PairCase{"HeAsE", "eki he iku.", "eki e iku.", true},
                    PairCase{"WoAsO", "hon wo yomu.", "hon o yomu.", true},
                    PairCase{"OtherRomajiOfTheSameKana", "shinbun wo tsukau.", "sinbun wo tukau.",
                             true},
                    PairCase{"LongVowelWithU", "toukyou", "tookyoo", true},
                    PairCase{"LongVowelWithMark", "ko-hi-", "kouhii", true},
                    PairCase{"LongEWithI", "sensei", "sense-", true},
                    PairCase{"DiAsJi", "hanadi", "hanaji", true},
                    PairCase{"DuAsZu", "mikaduki", "mikazuki", true},
                    PairCase{"LettersInAnyCase", "CD wo karita.", "cd wo karita.", true},
                    PairCase{"DifferentWord", "kyou ha hare.", "ashita ha hare.", false},
                    PairCase{"ShortVowelIsNotLong", "toukyou", "tokyo", false},
                    PairCase{"MissingSokuon", "kitte", "kite", false},
                    PairCase{"OtherNumber", "gofun", "juppun", false},
                    PairCase{"OtherDigits", "10ji", "11ji", false},
                    PairCase{"OtherReadingOfKanji", "juubun", "juppun", false}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST(ReadingComparisonShown, BothReadingsGiven) {
    CReadingGenerator generator;
    const std::optional<ReadingComparison> comparison =
        generator.Open() == TaggerState::Ready
            ? CompareWithReading(generator, "電車が十分遅れた。", "densha ga juppun okureta.",
                                 TextEncoding::Utf8)
            : std::nullopt;
    ASSERT_TRUE(comparison);
    EXPECT_FALSE(comparison->matches);
    EXPECT_EQ(comparison->questionKana, U"でんしゃがじゅうぶんおくれた.");
    EXPECT_EQ(comparison->answerKana, U"でんしゃ が じゅっぷん おくれた.");
}

TEST(ReadingComparisonShown, CodePage932PairMatches) {
    CReadingGenerator generator;
    // 本を読む。 in code page 932.
    const std::optional<ReadingComparison> comparison = CompareWithReading(
        generator, "\x96\x7b\x82\xf0\x93\xc7\x82\xde\x81\x42", "hon o yomu.", TextEncoding::Cp932);
    ASSERT_TRUE(comparison);
    EXPECT_TRUE(comparison->matches);
}

}  // namespace
