#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/question_file.h"
#include "tests/support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

struct LoadCase {
    const char* name;
    std::string bytes;
    std::size_t maxLines;
    Lines lines;
};

class QuestionLoadCases : public testing::TestWithParam<LoadCase> {
  protected:
    TempFolder folder;
};

TEST_P(QuestionLoadCases, ReadsTheLinesAsBytes) {
    const LoadCase& c = GetParam();
    WriteBytes(folder / "q.txt", c.bytes);
    const QuestionLoad load = LoadQuestionLines(folder / "q.txt", c.maxLines);
    EXPECT_EQ(load.status, LoadStatus::Ok);
    EXPECT_EQ(load.lines, c.lines);
}

// A line as long as one read chunk, so its CR is the chunk's last byte and its LF the next
// chunk's first.
const std::string kChunkLine(64 * 1024 - 1, 'x');

INSTANTIATE_TEST_SUITE_P(
    Files, QuestionLoadCases,
    testing::Values(LoadCase{"CrLf", "東京\r\ntoukyou\r\n", kGameLineCapacity, {"東京", "toukyou"}},
                    LoadCase{"Lf", "東京\ntoukyou\n", kGameLineCapacity, {"東京", "toukyou"}},
                    LoadCase{"NoFinalLineEnd", "a\r\nb", kGameLineCapacity, {"a", "b"}},
                    LoadCase{"FinalEmptyLine", "a\nb\n\n", kGameLineCapacity, {"a", "b", ""}},
                    LoadCase{"EmptyFile", "", kGameLineCapacity, {}},
                    LoadCase{"OnlyALineEnd", "\r\n", kGameLineCapacity, {""}},
                    // Only a CR right before the LF is part of the line end.
                    LoadCase{"LoneCrStays", "a\rb\r\r\nc\r", kGameLineCapacity, {"a\rb\r", "c\r"}},
                    LoadCase{"BytesUnconverted",
                             std::string("\x93\x8c\x8b\x9e \0z\t \n", 10),
                             kGameLineCapacity,
                             {std::string("\x93\x8c\x8b\x9e \0z\t ", 9)}},
                    LoadCase{"StopsAtTheLimit", "a\nb\nc\nd", 2, {"a", "b"}},
                    LoadCase{"CrLfAcrossChunks",
                             kChunkLine + "\r\nnext\r\n",
                             kGameLineCapacity,
                             {kChunkLine, "next"}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

class QuestionFile : public testing::Test {
  protected:
    TempFolder folder;
    std::filesystem::path questions = folder / "q.txt";
};

TEST_F(QuestionFile, GameLoadHoldsTheFirstThousandLinesAndTheEditorAll) {
    std::string bytes;
    for (int i = 0; i < 1500; ++i) {
        bytes += "line " + std::to_string(i) + "\r\n";
    }
    WriteBytes(questions, bytes);
    const QuestionLoad game = LoadQuestionLines(questions, kGameLineCapacity);
    ASSERT_EQ(game.lines.size(), 1000u);
    EXPECT_EQ(game.lines.back(), "line 999");
    const QuestionLoad editor = LoadQuestionLines(questions, kUnlimitedLines);
    ASSERT_EQ(editor.lines.size(), 1500u);
    EXPECT_EQ(editor.lines.back(), "line 1499");
}

TEST_F(QuestionFile, MissingFileCannotOpenAndAFolderIsNotARegularFile) {
    const QuestionLoad missing = LoadQuestionLines(questions, kGameLineCapacity);
    EXPECT_EQ(missing.status, LoadStatus::CannotOpen);
    EXPECT_TRUE(missing.missing);
    std::filesystem::create_directory(questions);
    const QuestionLoad load = LoadQuestionLines(questions, kGameLineCapacity);
    EXPECT_EQ(load.status, LoadStatus::NotRegularFile);
    EXPECT_FALSE(load.missing);
    EXPECT_TRUE(load.lines.empty());
}

// Files at the limit of one load: a line by itself, and all the lines a load keeps together,
// each counted with the string that holds it.
struct BudgetCase {
    const char* name;
    std::function<std::string()> bytes;
    std::size_t maxLines;
    LoadStatus status;
    std::size_t lines;
};

void PrintTo(const BudgetCase& c, std::ostream* out) {
    *out << c.name;
}

class QuestionLoadBudget : public testing::TestWithParam<BudgetCase> {
  protected:
    TempFolder folder;
};

TEST_P(QuestionLoadBudget, RefusesALoadOverItAsAWhole) {
    const BudgetCase& c = GetParam();
    WriteBytes(folder / "q.txt", c.bytes());
    const QuestionLoad load = LoadQuestionLines(folder / "q.txt", c.maxLines);
    EXPECT_EQ(load.status, c.status);
    EXPECT_EQ(load.lines.size(), c.lines);
}

constexpr std::size_t kLongestLine = kMaxLoadBytes - kLineOverheadBytes;

std::string ShortLines(std::size_t count) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes += "q\n";
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, QuestionLoadBudget,
    testing::Values(
        BudgetCase{"OneLineFillingTheBudget", [] { return std::string(kLongestLine, 'x') + "\n"; },
                   kGameLineCapacity, LoadStatus::Ok, 1},
        BudgetCase{"OneLineOverTheBudget", [] { return std::string(kLongestLine + 1, 'x'); },
                   kGameLineCapacity, LoadStatus::LoadTooLarge, 0},
        BudgetCase{"TwoHalfBudgetLines",
                   [] { return std::string(2, 'q') + "\n" + std::string(kLongestLine - 2, 'x'); },
                   kGameLineCapacity, LoadStatus::LoadTooLarge, 0},
        BudgetCase{"TwoLinesOfHalfTheBudget",
                   [] {
                       const std::string half(kMaxLoadBytes / 2, 'x');
                       return half + "\n" + half + "\n";
                   },
                   kGameLineCapacity, LoadStatus::LoadTooLarge, 0},
        BudgetCase{"EmptyLinesCountTheirStrings",
                   [] { return std::string(kMaxLoadBytes / kLineOverheadBytes + 1, '\n'); },
                   kUnlimitedLines, LoadStatus::LoadTooLarge, 0},
        // The game stops at its thousand lines, before the long lines that the editor reads.
        BudgetCase{"LongLinesAfterTheGamesLines",
                   [] {
                       const std::string half(kMaxLoadBytes / 2, 'x');
                       return ShortLines(kGameLineCapacity) + half + "\n" + half + "\n";
                   },
                   kGameLineCapacity, LoadStatus::Ok, kGameLineCapacity},
        BudgetCase{"LongLinesAfterTheGamesLinesInTheEditor",
                   [] {
                       const std::string half(kMaxLoadBytes / 2, 'x');
                       return ShortLines(kGameLineCapacity) + half + "\n" + half + "\n";
                   },
                   kUnlimitedLines, LoadStatus::LoadTooLarge, 0}),
    [](const testing::TestParamInfo<BudgetCase>& info) { return std::string(info.param.name); });

struct AppendCase {
    const char* name;
    const char* before;  // nullptr: no file
    const char* after;
    bool addedLineEnd;
    bool addedEmptyLine;
};

class QuestionAppendCases : public testing::TestWithParam<AppendCase> {
  protected:
    TempFolder folder;
};

TEST_P(QuestionAppendCases, AppendsThePairOnAnEvenLine) {
    const AppendCase& c = GetParam();
    const std::filesystem::path questions = folder / "q.txt";
    if (c.before != nullptr) {
        WriteBytes(questions, c.before);
    }
    const AppendResult result = AppendQuestionPair(questions, "東京", "toukyou");
    EXPECT_TRUE(result.opened);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.addedLineEnd, c.addedLineEnd);
    EXPECT_EQ(result.addedEmptyLine, c.addedEmptyLine);
    EXPECT_EQ(ReadBytes(questions), c.after);
    const Lines lines = LoadQuestionLines(questions, kUnlimitedLines).lines;
    ASSERT_EQ(lines.size() % 2, 0u);
    EXPECT_EQ(lines[lines.size() - 2], "東京");
    EXPECT_EQ(lines.back(), "toukyou");
}

INSTANTIATE_TEST_SUITE_P(
    Files, QuestionAppendCases,
    testing::Values(
        AppendCase{"CreatesAMissingFile", nullptr, "東京\r\ntoukyou\r\n", false, false},
        AppendCase{"EmptyFile", "", "東京\r\ntoukyou\r\n", false, false},
        AppendCase{"AfterWholePairs", "a\nb\n", "a\nb\n東京\r\ntoukyou\r\n", false, false},
        AppendCase{"UnterminatedLastLine", "a\r\nb", "a\r\nb\r\n東京\r\ntoukyou\r\n", true, false},
        AppendCase{"OddLineCount", "a\r\n", "a\r\n\r\n東京\r\ntoukyou\r\n", false, true},
        AppendCase{"OddAndUnterminated", "a", "a\r\n\r\n東京\r\ntoukyou\r\n", true, true},
        AppendCase{"FinalEmptyLineMakesItOdd", "a\nb\n\n", "a\nb\n\n\r\n東京\r\ntoukyou\r\n", false,
                   true}),
    [](const testing::TestParamInfo<AppendCase>& info) { return std::string(info.param.name); });

TEST_F(QuestionFile, AppendThatCannotOpenWritesNothing) {
    const AppendResult result = AppendQuestionPair(folder / "none" / "q.txt", "q", "a");
    EXPECT_FALSE(result.opened);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(std::filesystem::exists(folder / "none"));
}

// A disk that fills in the middle of the pair, made real with the file size limit: what was
// written is cut off again, so no half pair shifts the roles of later lines.
TEST_F(QuestionFile, AppendFailingPartWayLeavesTheOldFile) {
    const std::string before = "a\r\nb\r\nc";
    WriteBytes(questions, before);
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = before.size() + 6;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const AppendResult result = AppendQuestionPair(questions, "question", "answer");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(result.opened);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.addedLineEnd);
    EXPECT_FALSE(result.addedEmptyLine);
    EXPECT_EQ(ReadBytes(questions), before);
}

}  // namespace
