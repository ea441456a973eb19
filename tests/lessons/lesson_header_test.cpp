#include "engine/lessons/lesson_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct HeaderCase {
    const char* name;
    std::vector<std::string> lines;
    LessonHeader header;
    std::size_t headerLines;
    std::vector<LessonHeaderIssue> issues;
};

LessonHeader Header(std::string title, double accuracy, double kpm, std::int32_t questions,
                    LessonOrder order, std::string description = {}) {
    return {std::move(title), std::move(description), accuracy, kpm, questions, order,
            std::nullopt};
}

LessonHeader WithKeys(std::vector<std::string> keys) {
    LessonHeader header = Header("", 95.0, 100.0, 0, LessonOrder::Random);
    header.keys = std::move(keys);
    return header;
}

LessonHeader AtStep(std::int32_t step) {
    LessonHeader header = Header("", 95.0, 100.0, 0, LessonOrder::Random);
    header.step = step;
    return header;
}

LessonHeader DueOn(std::string day) {
    LessonHeader header = Header("", 95.0, 100.0, 0, LessonOrder::Random);
    header.due = std::move(day);
    return header;
}

const LessonHeader kDefaults = Header("", 95.0, 100.0, 0, LessonOrder::Random);

class LessonHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(LessonHeaderTest, ReadsTheLeadingLines) {
    const HeaderCase& row = GetParam();
    const LessonHeaderRead read = ReadLessonHeader(row.lines);
    EXPECT_EQ(read.header.title, row.header.title);
    EXPECT_EQ(read.header.description, row.header.description);
    EXPECT_DOUBLE_EQ(read.header.accuracy, row.header.accuracy);
    EXPECT_DOUBLE_EQ(read.header.kpm, row.header.kpm);
    EXPECT_EQ(read.header.questions, row.header.questions);
    EXPECT_EQ(read.header.order, row.header.order);
    EXPECT_EQ(read.header.keys, row.header.keys);
    EXPECT_EQ(read.header.step, row.header.step);
    EXPECT_EQ(read.header.due, row.header.due);
    EXPECT_EQ(read.lines, row.headerLines);
    EXPECT_EQ(read.issues, row.issues);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, LessonHeaderTest,
    testing::Values(
        HeaderCase{"EveryField",
                   {"# title: ホームポジション", "# description: 指を置く", "# accuracy: 90",
                    "# kpm: 60", "# questions: 30", "# order: file", "fj", "fj"},
                   Header("ホームポジション", 90.0, 60.0, 30, LessonOrder::File, "指を置く"),
                   6,
                   {}},
        HeaderCase{"NoHeader", {"fj", "fj"}, kDefaults, 0, {}},
        HeaderCase{"DueDay", {"# due: 2027-01-20", "fj", "fj"}, DueOn("2027-01-20"), 1, {}},
        HeaderCase{"DueOnLeapDay", {"# Due: 2028-02-29"}, DueOn("2028-02-29"), 1, {}},
        HeaderCase{
            "LastDueWins", {"# due: 2027-01-20", "# due: 2027-03-01"}, DueOn("2027-03-01"), 2, {}},
        HeaderCase{"DueOnADayNoCalendarHas",
                   {"# due: 2027-02-29", "# due: 2027-13-01", "# due: 20th January"},
                   kDefaults,
                   3,
                   {{"due", "2027-02-29"}, {"due", "2027-13-01"}, {"due", "20th January"}}},
        HeaderCase{
            "HeaderOnly", {"# title: a"}, Header("a", 95.0, 100.0, 0, LessonOrder::Random), 1, {}},
        HeaderCase{"MissingFieldsKeepDefaults",
                   {"# title: 短い文", "question", "answer"},
                   Header("短い文", 95.0, 100.0, 0, LessonOrder::Random),
                   1,
                   {}},
        HeaderCase{"KeysAndOrderIgnoreCaseAndSpaces",
                   {"#Title:x", "#  ORDER :  File  ", "# Accuracy: 97.5", "# KPM: 200"},
                   Header("x", 97.5, 200.0, 0, LessonOrder::File),
                   4,
                   {}},
        HeaderCase{"PercentSignAllowed",
                   {"# accuracy: 96 %"},
                   Header("", 96.0, 100.0, 0, LessonOrder::Random),
                   1,
                   {}},
        HeaderCase{"OutOfRangeKeepsDefaults",
                   {"# accuracy: 101", "# kpm: 0", "# questions: 0", "# order: sideways"},
                   kDefaults,
                   4,
                   {{"accuracy", "101"}, {"kpm", "0"}, {"questions", "0"}, {"order", "sideways"}}},
        HeaderCase{"JunkValues",
                   {"# accuracy: high", "# kpm: 12abc", "# questions: 2.5", "# questions: -3",
                    "# kpm:", "# accuracy: nan"},
                   kDefaults,
                   6,
                   {{"accuracy", "high"},
                    {"kpm", "12abc"},
                    {"questions", "2.5"},
                    {"questions", "-3"},
                    {"kpm", ""},
                    {"accuracy", "nan"}}},
        HeaderCase{"UpperBounds",
                   {"# accuracy: 100", "# kpm: 1000", "# questions: 1000", "# kpm: 1001",
                    "# questions: 1001"},
                   Header("", 100.0, 1000.0, 1000, LessonOrder::Random),
                   5,
                   {{"kpm", "1001"}, {"questions", "1001"}}},
        HeaderCase{"UnknownKeysAndCommentsBelongToTheHeader",
                   {"# author: me", "# a comment without a colon", "#", "# title: t", "q", "a"},
                   Header("t", 95.0, 100.0, 0, LessonOrder::Random),
                   4,
                   {}},
        HeaderCase{"HashAfterTheHeaderIsAQuestion",
                   {"# title: t", "q", "a", "# kpm: 300", "#1"},
                   Header("t", 95.0, 100.0, 0, LessonOrder::Random),
                   1,
                   {}},
        HeaderCase{"ValueKeepsItsColons",
                   {"# title: 時刻 8:30", "# description: a: b"},
                   Header("時刻 8:30", 95.0, 100.0, 0, LessonOrder::Random, "a: b"),
                   2,
                   {}},
        HeaderCase{"StepIsACount", {"# step: 1000", "fj", "fj"}, AtStep(1000), 1, {}},
        HeaderCase{"StepOutOfRangeOrJunkIsNone",
                   {"# step: 0", "# step: 1001", "# step: 2.5", "# step: two"},
                   kDefaults,
                   4,
                   {{"step", "0"}, {"step", "1001"}, {"step", "2.5"}, {"step", "two"}}},
        HeaderCase{"KeysAreTheWordsBetweenSpaces",
                   {"# keys: f j Space", "fj", "fj"},
                   WithKeys({"f", "j", "Space"}),
                   1,
                   {}},
        HeaderCase{"KeysKeepTheirCaseAndSignsAndAnySpacing",
                   {"#KEYS:\t; ち  ゛\tShift "},
                   WithKeys({";", "ち", "゛", "Shift"}),
                   1,
                   {}},
        HeaderCase{"EmptyKeysAddNone", {"# keys:"}, WithKeys({}), 1, {}},
        HeaderCase{"LaterLineWins",
                   {"# kpm: 80", "# kpm: 90"},
                   Header("", 95.0, 90.0, 0, LessonOrder::Random),
                   2,
                   {}}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

}  // namespace
