// The whole-file check: every kind of problem, found in line order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/question_file.h"
#include "engine/game/question_check.h"

// Found by the printer through the argument's own namespace.
void PrintTo(const QuestionProblem& p, std::ostream* out) {
    *out << "{kind " << static_cast<int>(p.kind) << ", line " << p.line << ", other " << p.other
         << ", offset " << p.offset << "}";
}

namespace {

using Problems = std::vector<QuestionProblem>;

TEST(QuestionCheck, FindsEveryKindInLineOrder) {
    const std::vector<std::string> lines = {
        "q",    "a",             // 1-2: fine
        "",     "b",             // 3: empty question
        "c",    "",              // 6: empty answer
        "d",    "to\x82\x60yo",  // 8: untypeable at byte 2
        "q",    "a",             // 9: the pair of line 1 again
        "q",    "other",         // same question, another answer: fine
        "",     "",              // 13, 14: both empty
        "e",    "x\ty",          // 16: a tab
        "",     "b",             // 17: empty, and the pair of line 3 again
        "last",                  // 19: no partner
    };
    EXPECT_EQ(CheckQuestionLines(lines), (Problems{{ProblemKind::EmptyQuestion, 3},
                                                   {ProblemKind::EmptyAnswer, 6},
                                                   {ProblemKind::UntypeableAnswer, 8, 0, 2},
                                                   {ProblemKind::DuplicatePair, 9, 1},
                                                   {ProblemKind::EmptyQuestion, 13},
                                                   {ProblemKind::EmptyAnswer, 14},
                                                   {ProblemKind::UntypeableAnswer, 16, 0, 1},
                                                   {ProblemKind::EmptyQuestion, 17},
                                                   {ProblemKind::DuplicatePair, 17, 3},
                                                   {ProblemKind::UnpairedLastLine, 19}}));
}

TEST(QuestionCheck, WholePairsOfTypeableAnswersHaveNoProblem) {
    EXPECT_TRUE(CheckQuestionLines({"東京", "toukyou", "q", " a b "}).empty());
    EXPECT_TRUE(CheckQuestionLines({}).empty());
}

// Lines past the game's reach are named once; the pairs there are still checked.
TEST(QuestionCheck, LinesPastAGamesReachAreOneProblemAtTheEnd) {
    std::vector<std::string> lines;
    for (int i = 0; i < 1004; ++i) {
        lines.push_back(std::to_string(i));
    }
    lines[1003].clear();
    lines.push_back("odd");
    EXPECT_EQ(CheckQuestionLines(lines), (Problems{{ProblemKind::EmptyAnswer, 1004},
                                                   {ProblemKind::UnpairedLastLine, 1005},
                                                   {ProblemKind::BeyondGameLines, 1001, 5}}));
}

// Only the pairs a kana game would ask and could type otherwise; small kana spelled with x read.
TEST(QuestionCheck, KanaInputListsAnswersWithoutAKanaLine) {
    std::vector<std::string> lines = {"東京", "Tokyo", "まぁ", "maxa", "空", "", "q", "a\tb"};
    EXPECT_EQ(CheckQuestionLines(lines),
              (Problems{{ProblemKind::EmptyAnswer, 6}, {ProblemKind::UntypeableAnswer, 8, 0, 1}}));
    EXPECT_EQ(CheckQuestionLines(lines, JudgingMode::Kana),
              (Problems{{ProblemKind::NoKanaLine, 2},
                        {ProblemKind::EmptyAnswer, 6},
                        {ProblemKind::UntypeableAnswer, 8, 0, 1}}));
    lines.clear();
    for (std::size_t i = 0; i < kGameLineCapacity; i += 2) {
        lines.insert(lines.end(), {std::to_string(i), "ka"});
    }
    lines.insert(lines.end(), {"東京", "Tokyo"});
    EXPECT_EQ(CheckQuestionLines(lines, JudgingMode::Kana),
              (Problems{{ProblemKind::BeyondGameLines, kGameLineCapacity + 1, 2}}));
}

std::string Repeated(const std::string& text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

struct ShownCase {
    const char* name;
    std::vector<std::string> lines;
    TextEncoding encoding;
    std::vector<std::string> shown;
};

class ShownLines : public testing::TestWithParam<ShownCase> {};

// What a reading of the pairs a game asks needs: each line as far as the game draws it.
TEST_P(ShownLines, AsFarAsTheGameShowsThem) {
    EXPECT_EQ(ShownGameLines(GetParam().lines, GetParam().encoding), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ShownLines,
    testing::Values(
        ShownCase{"Utf8QuestionCutAtWholeCharacters",
                  {Repeated("あ", 300), Repeated("a", 300)},
                  TextEncoding::Utf8,
                  {Repeated("あ", 256), Repeated("a", 256)}},
        ShownCase{"Cp932TwoByteCharacters",
                  {Repeated("\x82\xa0", 300) + "x", "a"},
                  TextEncoding::Cp932,
                  {Repeated("\x82\xa0", 256), "a"}},
        ShownCase{"ShortLinesWhole", {"雨", "ame", "半端"}, TextEncoding::Utf8, {"雨", "ame"}},
        // The pair is never asked, so it is read as one with no answer.
        ShownCase{"AnswerUntypeablePastWhatIsShown",
                  {"雨", Repeated("a", 300) + "\t"},
                  TextEncoding::Utf8,
                  {"雨", ""}},
        ShownCase{
            "AnswerUntypeableWhereShownKept", {"雨", "\ta"}, TextEncoding::Utf8, {"雨", "\ta"}}),
    [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

TEST(ShownLinesOfAFile, OnlyTheLinesAGameReads) {
    std::vector<std::string> lines(kGameLineCapacity + 4, "q");
    EXPECT_EQ(ShownGameLines(lines, TextEncoding::Utf8).size(), kGameLineCapacity);
}

}  // namespace
