#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/game/score_sheet.h"

namespace {

struct SheetCase {
    const char* name;
    float time;
    std::int32_t misses;
    std::int32_t hits;
    std::int32_t questions;
    float accuracy;
    bool bonus;
    std::int32_t accuracyScore;
    std::int32_t speedScore;
    std::int32_t total;
    std::int32_t grade;  // 0 for an unranked game
};

class ScoreSheetCases : public testing::TestWithParam<SheetCase> {};

TEST_P(ScoreSheetCases, ComputesEveryFigure) {
    const SheetCase& c = GetParam();
    const ScoreSheet sheet = ComputeScoreSheet(c.time, c.misses, c.hits, c.questions);
    EXPECT_EQ(sheet.nQuestions, c.questions);
    EXPECT_EQ(sheet.nBaseScore, c.questions * 100);
    EXPECT_EQ(sheet.nTyped, c.misses + c.hits);
    EXPECT_EQ(sheet.nMiss, c.misses);
    EXPECT_EQ(sheet.fAccuracy, c.accuracy);
    EXPECT_EQ(sheet.bBonus, c.bonus);
    EXPECT_EQ(sheet.nAccuracyScore, c.accuracyScore);
    EXPECT_EQ(sheet.fTime, c.time);
    EXPECT_EQ(sheet.nSpeedScore, c.speedScore);
    EXPECT_EQ(sheet.nTotal, c.total);
    EXPECT_EQ(sheet.bRanked, c.questions == 20);
    if (sheet.bRanked) {
        EXPECT_EQ(sheet.nGrade, c.grade);
    }
}

// 10, 30 and 600 ticks of the game clock, accumulated as the clock does.
float Ticks(int count) {
    float time = 0.0f;
    for (int i = 0; i < count; ++i) {
        time = static_cast<float>(static_cast<double>(time) + 0.1);
    }
    return time;
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, ScoreSheetCases,
    testing::Values(
        SheetCase{"WorkedExampleGradeD", 75.3f, 10, 300, 20, 96.77419281f, false, 2341, 1200, 5541,
                  2},
        SheetCase{"PerfectGradeA", 50.1f, 0, 400, 20, 100.0f, true, 5000, 3200, 10200, 5},
        // 490 of 500 is exactly 98.0, not above it: B at best however fast.
        SheetCase{"Accuracy98IsNotA", 1.0f, 10, 490, 20, 98.0f, false, 2401, 240100, 244501, 4},
        // 3000 exactly fails the A speed test; 750 exactly fails the D one.
        SheetCase{"SpeedExactly3000", 30.0f, 1, 300, 20, 99.667774f, false, 2483, 3000, 7483, 4},
        SheetCase{"SpeedExactly750", 120.0f, 1, 300, 20, 99.667774f, false, 2483, 750, 5233, 1},
        SheetCase{"TruncatesSeconds", 30.9f, 0, 30, 3, 100.0f, true, 5000, 30, 5330, 0},
        SheetCase{"ThirtyTicksDivideByTwo", Ticks(30), 0, 30, 3, 100.0f, true, 5000, 450, 5750, 0},
        SheetCase{"SixHundredTicksDivideBy59", Ticks(600), 0, 590, 5, 100.0f, true, 5000, 5900,
                  11400, 0},
        SheetCase{"MissesOnlyGradeE", 10.0f, 5, 0, 20, 0.0f, false, 0, 0, 2000, 1},
        // No judged key at all: accuracy 0 and no bonus rather than a division by zero.
        SheetCase{"NoKeystrokes", 4.0f, 0, 0, 20, 0.0f, false, 0, 0, 2000, 1},
        // Under a second the time divides by one.
        SheetCase{"UnderOneSecond", 0.5f, 0, 10, 1, 100.0f, true, 5000, 100, 5200, 0},
        // The square of 50000 hits does not fit in 32 bits.
        SheetCase{"LargeHitCount", 100.0f, 0, 50000, 20, 100.0f, true, 5000, 25000000, 25007000, 5},
        SheetCase{"SpeedSaturates", 0.0f, 0, 2000000000, 20, 100.0f, true, 5000,
                  std::numeric_limits<std::int32_t>::max(),
                  std::numeric_limits<std::int32_t>::max(), 5}),
    [](const testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

// The one table of letters the results screen and the history both read.
TEST(ScoreSheet, GradeLettersRunFromEUpToAAndNoneOutside) {
    const std::pair<std::int32_t, char> rows[] = {{0, '\0'}, {1, 'E'}, {2, 'D'}, {3, 'C'},
                                                  {4, 'B'},  {5, 'A'}, {6, '\0'}};
    for (const auto& [grade, letter] : rows) {
        EXPECT_EQ(GradeLetter(grade), letter) << "grade " << grade;
    }
}

TEST(ScoreSheet, ClockFactsOfTheFloatTime) {
    EXPECT_EQ(Ticks(10), 1.0000001f);
    EXPECT_EQ(Ticks(600), 59.999657f);
}

TEST(ScoreSheet, RankedLimitsAreRoundedToFloat) {
    const ScoreSheet perfect = ComputeScoreSheet(50.1f, 0, 400, 20);
    EXPECT_EQ(perfect.fLimitA, 53.333332f);
    EXPECT_EQ(perfect.fLimitB, 80.0f);
    const ScoreSheet example = ComputeScoreSheet(75.3f, 10, 300, 20);
    EXPECT_EQ(example.fLimitA, 30.0f);
    EXPECT_EQ(example.fLimitB, 45.0f);
}

TEST(ScoreSheet, LargestAccuracyBelowHundredScores2499) {
    const float below = std::nextafter(100.0f, 0.0f);
    // One miss among thirteen million keys rounds to the float just below 100.
    const ScoreSheet sheet = ComputeScoreSheet(1000.0f, 1, 13000000, 3);
    ASSERT_EQ(sheet.fAccuracy, below);
    EXPECT_FALSE(sheet.bBonus);
    EXPECT_EQ(sheet.nAccuracyScore, 2499);
}

}  // namespace
