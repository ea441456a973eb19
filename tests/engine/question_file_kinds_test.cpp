// Question files that are not regular files, and appends that trust what a load already saw.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/base/question_file.h"
#include "tests/support/not_regular_file.h"
#include "tests/support/temp_folder.h"

namespace {

class NotARegularFile : public testing::TestWithParam<NotRegularKind> {
  protected:
    TempFolder folder;
    std::filesystem::path questions = folder / "q.txt";
    std::optional<BlockingFifo> fifo;
};

TEST_P(NotARegularFile, IsRefusedWithoutReadingOrWriting) {
    MakeNotRegularFile(GetParam(), questions, fifo);
    for (const std::size_t maxLines : {kGameLineCapacity, kUnlimitedLines}) {
        const QuestionLoad load = LoadQuestionLines(questions, maxLines);
        EXPECT_EQ(load.status, LoadStatus::NotRegularFile);
        EXPECT_FALSE(load.missing);
        EXPECT_TRUE(load.lines.empty());
    }
    const AppendResult append = AppendQuestionPair(questions, "q", "a");
    EXPECT_FALSE(append.opened);
    EXPECT_FALSE(append.written);
    EXPECT_FALSE(std::filesystem::is_regular_file(questions));
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotARegularFile,
                         testing::Values(NotRegularKind::Folder, NotRegularKind::Fifo,
                                         NotRegularKind::LinkToDevNull,
                                         NotRegularKind::LinkToDevZero),
                         [](const testing::TestParamInfo<NotRegularKind>& info) {
                             return std::string(NameOf(info.param));
                         });

TEST(QuestionFileKinds, ALinkToARegularFileIsRead) {
    TempFolder folder;
    WriteBytes(folder / "real.txt", "q\r\na\r\n");
    std::filesystem::create_symlink(folder / "real.txt", folder / "q.txt");
    const QuestionLoad load = LoadQuestionLines(folder / "q.txt", kGameLineCapacity);
    EXPECT_EQ(load.status, LoadStatus::Ok);
    EXPECT_EQ(load.lines, (std::vector<std::string>{"q", "a"}));
}

struct KnownCase {
    const char* name;
    const char* before;
    std::size_t knownLines;
    const char* changedSince;  // appended by someone else after the load; nullptr: nothing
    const char* after;
    std::size_t linesAfter;  // as the append reports them
};

void PrintTo(const KnownCase& c, std::ostream* out) {
    *out << c.name;
}

class AppendWithKnownShape : public testing::TestWithParam<KnownCase> {
  protected:
    TempFolder folder;
    std::filesystem::path questions = folder / "q.txt";
};

TEST_P(AppendWithKnownShape, TrustsTheLoadOnlyWhileTheFileIsUnchanged) {
    const KnownCase& c = GetParam();
    WriteBytes(questions, c.before);
    const QuestionLoad load = LoadQuestionLines(questions, kUnlimitedLines);
    const KnownShape known{load.stamp, c.knownLines};
    if (c.changedSince != nullptr) {
        WriteBytes(questions, std::string(c.before) + c.changedSince);
    }
    const AppendResult result = AppendQuestionPair(questions, "q", "a", &known);
    ASSERT_TRUE(result.written);
    EXPECT_EQ(ReadBytes(questions), c.after);
    // What the append reports is what the next append is handed.
    EXPECT_EQ(result.shape.stamp, LoadQuestionLines(questions, kUnlimitedLines).stamp);
    EXPECT_EQ(result.shape.lines, c.linesAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AppendWithKnownShape,
    testing::Values(
        KnownCase{"WholePairs", "a\r\nb\r\n", 2, nullptr, "a\r\nb\r\nq\r\na\r\n", 4},
        // A count the file does not have is believed while the stamp matches: nothing but the
        // last byte is read.
        KnownCase{"CountIsTakenFromTheLoad", "a\r\nb\r\n", 3, nullptr, "a\r\nb\r\n\r\nq\r\na\r\n",
                  6},
        KnownCase{"LastByteIsRead", "a\r\nb", 2, nullptr, "a\r\nb\r\nq\r\na\r\n", 4},
        // Another program added a line: the stamp differs and the whole file is read again.
        KnownCase{"ChangedSinceTheLoad", "a\r\nb\r\n", 2, "c\r\n", "a\r\nb\r\nc\r\n\r\nq\r\na\r\n",
                  6}),
    [](const testing::TestParamInfo<KnownCase>& info) { return std::string(info.param.name); });

}  // namespace
