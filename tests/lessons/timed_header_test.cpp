// The header keys of a game on a clock: its time limit and its scoring, with the values a
// player may write wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lessons/lesson_header.h"

namespace {

struct TimedHeaderCase {
    const char* name;
    std::vector<std::string> lines;
    std::int32_t timeLimit;
    TimedScoring scoring;
    std::vector<LessonHeaderIssue> issues;
};

class TimedHeaderTest : public testing::TestWithParam<TimedHeaderCase> {};

TEST_P(TimedHeaderTest, ReadsTimeAndScore) {
    const TimedHeaderCase& row = GetParam();
    const LessonHeaderRead read = ReadLessonHeader(row.lines);
    EXPECT_EQ(read.header.timeLimit, row.timeLimit);
    EXPECT_EQ(read.header.scoring, row.scoring);
    EXPECT_EQ(read.issues, row.issues);
    EXPECT_EQ(read.lines, row.lines.size());
}

INSTANTIATE_TEST_SUITE_P(
    Values, TimedHeaderTest,
    testing::Values(
        TimedHeaderCase{"NoTimeIsUntimed", {"# title: a"}, 0, TimedScoring::None, {}},
        TimedHeaderCase{"TimeAloneScoresKpm", {"# time: 60"}, 60, TimedScoring::Kpm, {}},
        TimedHeaderCase{"Kpm", {"# time: 90", "# score: kpm"}, 90, TimedScoring::Kpm, {}},
        TimedHeaderCase{
            "ExamAnyCase", {"# Score: EXAM", "# TIME:600"}, 600, TimedScoring::Exam, {}},
        TimedHeaderCase{"OneSecond", {"# time: 1"}, 1, TimedScoring::Kpm, {}},
        TimedHeaderCase{"AnHour", {"# time: 3600"}, 3600, TimedScoring::Kpm, {}},
        TimedHeaderCase{"Zero", {"# time: 0"}, 0, TimedScoring::None, {{"time", "0"}}},
        TimedHeaderCase{"PastAnHour", {"# time: 3601"}, 0, TimedScoring::None, {{"time", "3601"}}},
        TimedHeaderCase{"Negative", {"# time: -5"}, 0, TimedScoring::None, {{"time", "-5"}}},
        TimedHeaderCase{"Fraction", {"# time: 60.5"}, 0, TimedScoring::None, {{"time", "60.5"}}},
        TimedHeaderCase{"Unit", {"# time: 60s"}, 0, TimedScoring::None, {{"time", "60s"}}},
        TimedHeaderCase{"Empty", {"# time:"}, 0, TimedScoring::None, {{"time", ""}}},
        TimedHeaderCase{
            "ScoreJunk", {"# time: 60", "# score: wpm"}, 60, TimedScoring::Kpm, {{"score", "wpm"}}},
        TimedHeaderCase{
            "ScoreWithoutTime", {"# score: exam"}, 0, TimedScoring::None, {{"score", "exam"}}},
        // A refused time leaves the lesson untimed, so its scoring is refused with it.
        TimedHeaderCase{"ScoreWithRefusedTime",
                        {"# time: soon", "# score: kpm"},
                        0,
                        TimedScoring::None,
                        {{"time", "soon"}, {"score", "kpm"}}},
        TimedHeaderCase{
            "LastTimeCounts", {"# time: 60", "# time: 120"}, 120, TimedScoring::Kpm, {}}),
    [](const testing::TestParamInfo<TimedHeaderCase>& info) { return info.param.name; });

}  // namespace
