// The exam's grades: each pass line one character under, on and over, each deduction, and the
// grade tried from the top at its own deduction.
#include "engine/timed/exam_grade.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct GradeCase {
    const char* name;
    std::int32_t characters;
    std::int32_t misses;
    ExamGrade grade;
};

class ExamGradeTest : public testing::TestWithParam<GradeCase> {};

TEST_P(ExamGradeTest, GradesTheNetCount) {
    const GradeCase& row = GetParam();
    EXPECT_EQ(GradeExam(row.characters, row.misses), row.grade);
}

INSTANTIATE_TEST_SUITE_P(
    PassLines, ExamGradeTest,
    testing::Values(
        GradeCase{"None", 0, 0, {"級外", 1, 0}}, GradeCase{"Under4", 199, 0, {"級外", 1, 199}},
        GradeCase{"On4", 200, 0, {"4級", 1, 200}}, GradeCase{"Over4", 201, 0, {"4級", 1, 201}},
        GradeCase{"Under3", 299, 0, {"4級", 1, 299}}, GradeCase{"On3", 300, 0, {"3級", 1, 300}},
        GradeCase{"Over3", 301, 0, {"3級", 1, 301}},
        GradeCase{"UnderPre2", 399, 0, {"3級", 1, 399}},
        GradeCase{"OnPre2", 400, 0, {"準2級", 3, 400}},
        GradeCase{"OverPre2", 401, 0, {"準2級", 3, 401}},
        GradeCase{"Under2", 499, 0, {"準2級", 3, 499}}, GradeCase{"On2", 500, 0, {"2級", 3, 500}},
        GradeCase{"Over2", 501, 0, {"2級", 3, 501}},
        GradeCase{"UnderPre1", 599, 0, {"2級", 3, 599}},
        GradeCase{"OnPre1", 600, 0, {"準1級", 5, 600}},
        GradeCase{"OverPre1", 601, 0, {"準1級", 5, 601}},
        GradeCase{"Under1", 699, 0, {"準1級", 5, 699}}, GradeCase{"On1", 700, 0, {"1級", 5, 700}},
        GradeCase{"Over1", 701, 0, {"1級", 5, 701}},
        GradeCase{"UnderFirstDan", 799, 0, {"1級", 5, 799}},
        GradeCase{"OnFirstDan", 800, 0, {"初段", 5, 800}},
        GradeCase{"OverFirstDan", 801, 0, {"初段", 5, 801}}),
    [](const testing::TestParamInfo<GradeCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Deductions, ExamGradeTest,
    testing::Values(
        // One a miss below 準2級: 210 - 10.
        GradeCase{"OneAMissAt4", 210, 10, {"4級", 1, 200}},
        GradeCase{"OneAMissJustShortOf4", 210, 11, {"級外", 1, 199}},
        // Three a miss at 準2級 and 2級: 530 - 3 × 10 reaches 2級 exactly.
        GradeCase{"ThreeAMissAt2", 530, 10, {"2級", 3, 500}},
        // One miss more and 2級 is missed by three; 準2級 counts the same three a miss.
        GradeCase{"ThreeAMissJustShortOf2", 530, 11, {"準2級", 3, 497}},
        // Five a miss from 準1級 up: 650 - 5 × 10.
        GradeCase{"FiveAMissAt1", 750, 10, {"1級", 5, 700}},
        GradeCase{"FiveAMissAtFirstDan", 850, 10, {"初段", 5, 800}},
        // 620 - 5 × 5 = 595 misses 準1級, and the grade below counts 620 - 3 × 5.
        GradeCase{"LowerGradeLowerDeduction", 620, 5, {"2級", 3, 605}},
        // 420 - 3 × 10 = 390 misses 準2級; 3級 takes one a miss, 410.
        GradeCase{"DropsToOneAMiss", 420, 10, {"3級", 1, 410}},
        GradeCase{"NeverBelowZero", 10, 50, {"級外", 1, 0}}),
    [](const testing::TestParamInfo<GradeCase>& info) { return info.param.name; });

struct LineCase {
    const char* name;
    std::int32_t characters;
    std::int32_t misses;
    const char* line;
};

class ExamGradeLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ExamGradeLineTest, NamesTheGradeAndTheNext) {
    const LineCase& row = GetParam();
    EXPECT_EQ(ExamGradeLine(row.characters, row.misses), row.line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ExamGradeLineTest,
    testing::Values(LineCase{"Grade", 512, 0, "2級 相当 (純字数 512、準1級まで あと 88 字)"},
                    // The grade above counts five a miss: 530 - 5 × 6 = 500, a hundred short.
                    LineCase{"NextAtItsOwnDeduction", 530, 6,
                             "2級 相当 (純字数 512、準1級まで あと 100 字)"},
                    LineCase{"BelowEveryLine", 150, 0, "級外 (純字数 150、4級まで あと 50 字)"},
                    LineCase{"TopGrade", 812, 0, "初段 相当 (純字数 812)"}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

}  // namespace
