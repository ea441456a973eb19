// A file's encoding in the editor: the lists decode it, and an added pair is written in it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/line_list_box.h"
#include "tests/dialogs/editor_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// 東京駅 in code page 932.
constexpr const char* kCp932Station = "\x93\x8c\x8b\x9e\x89\x77";

class EditorEncoding : public EditorFixture {};

TEST_F(EditorEncoding, ListsShowAUtf8FileDecodedWithoutItsMark) {
    WriteQuestions("\xEF\xBB\xBF東京駅\r\ntoukyou eki\r\n今日\nkyou\n");
    Open();
    EXPECT_THAT(Texts(QuestionList()), ElementsAre("東京駅", "今日"));
    EXPECT_THAT(Texts(AnswerList()), ElementsAre("toukyou eki", "kyou"));
}

// The editor reads every line, so a UTF-8 line past those a game reads decides the encoding.
// The file is then too long for an Add, but its lines show as they are written.
TEST_F(EditorEncoding, ListsDecideTheEncodingFromEveryLine) {
    WriteQuestions(Pairs(500) + "今日\r\nkyou\r\n");
    Open();
    ASSERT_EQ(QuestionList().GetCount(), 501);
    EXPECT_EQ(QuestionList().GetText(500), QStringLiteral("今日"));
    EXPECT_EQ(QuestionList().GetText(0), QStringLiteral("q0"));
}

struct AppendCase {
    const char* name;
    std::string before;  // empty: no file
    const char* question;
    std::string after;
};

void PrintTo(const AppendCase& row, std::ostream* out) {
    *out << row.name;
}

class EditorAppendEncoding : public EditorFixture,
                             public ::testing::WithParamInterface<AppendCase> {};

TEST_P(EditorAppendEncoding, WritesThePairInTheFilesEncoding) {
    const AppendCase& row = GetParam();
    if (!row.before.empty()) {
        WriteQuestions(row.before);
    }
    Open();
    const QString question = QString::fromUtf8(row.question);
    Add(question, QStringLiteral("eki"));
    EXPECT_THAT(m_messages, IsEmpty());
    EXPECT_EQ(ReadQuestions(), row.after);
    EXPECT_EQ(QuestionList().GetText(QuestionList().GetCount() - 1), question);
}

INSTANTIATE_TEST_SUITE_P(
    Files, EditorAppendEncoding,
    ::testing::Values(
        AppendCase{"Utf8", "今日\r\nkyou\r\n", "東京駅", "今日\r\nkyou\r\n東京駅\r\neki\r\n"},
        // UTF-8 holds what code page 932 cannot, so nothing is refused there.
        AppendCase{"Utf8TakesHangul", "今日\r\nkyou\r\n", "한국",
                   "今日\r\nkyou\r\n한국\r\neki\r\n"},
        AppendCase{"Utf8WithMarkKeepsIt", "\xEF\xBB\xBFq\r\na\r\n", "東京駅",
                   "\xEF\xBB\xBFq\r\na\r\n東京駅\r\neki\r\n"},
        AppendCase{"Cp932", std::string(kCp932Station) + "\r\nx\r\n", "東京駅",
                   std::string(kCp932Station) + "\r\nx\r\n" + kCp932Station + "\r\neki\r\n"},
        AppendCase{"AsciiIsCp932", "q\r\na\r\n", "東京駅",
                   std::string("q\r\na\r\n") + kCp932Station + "\r\neki\r\n"},
        AppendCase{"NewFileIsCp932", "", "東京駅", std::string(kCp932Station) + "\r\neki\r\n"},
        // The pairing repair is the same in either encoding.
        AppendCase{"Utf8OddUnterminated", "今日", "東京駅", "今日\r\n\r\n東京駅\r\neki\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorEncoding, Cp932FileStillRefusesWhatItCannotHold) {
    WriteQuestions(std::string(kCp932Station) + "\r\nx\r\n");
    Open();
    Add(QStringLiteral("한국"), QStringLiteral("kankoku"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages[0].text.contains(QStringLiteral("シフトJIS")));
    EXPECT_EQ(ReadQuestions(), std::string(kCp932Station) + "\r\nx\r\n");
}

TEST_F(EditorEncoding, RefusalNamesTheCharacter) {
    Open();
    Add(QStringLiteral("𠮷野家"), QStringLiteral("yoshinoya"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text,
              QStringLiteral("問題の文字「𠮷」(U+20BB7)はシフトJISで表せません。追加できません。"));
    EXPECT_FALSE(std::filesystem::exists(Paths().questions));
}

}  // namespace
