// The Add button: its refusals, what it writes to q.txt and how the lists follow the file.
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/line_list_box.h"
#include "engine/message_box_style.h"
#include "tests/dialogs/editor_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString kEmptyWarning = QStringLiteral("入力されていません。");
const QString kFullMessage = QStringLiteral("問題数の許容量を超えました。追加できません。");

class EditorAdd : public EditorFixture {
  protected:
    void ExpectRefused(const QString& question, const QString& answer, const std::string& file) {
        EXPECT_EQ(ReadQuestions(), file);
        EXPECT_EQ(Edit("IDC_QUESTION_EDIT").text(), question);
        EXPECT_EQ(Edit("IDC_ANSWER_EDIT").text(), answer);
    }
};

struct EmptyCase {
    const char* name;
    const char* question;
    const char* answer;
};

void PrintTo(const EmptyCase& row, std::ostream* out) {
    *out << row.name;
}

class EditorAddEmpty : public EditorAdd, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EditorAddEmpty, WarnsAndKeepsBothTexts) {
    WriteQuestions("q\r\na\r\n");
    Open();
    const QString question = QString::fromUtf8(GetParam().question);
    const QString answer = QString::fromUtf8(GetParam().answer);
    Add(question, answer);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, kEmptyWarning);
    EXPECT_EQ(m_messages[0].style, MB_ICONWARNING);
    ExpectRefused(question, answer, "q\r\na\r\n");
    EXPECT_EQ(QuestionList().GetCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, EditorAddEmpty,
                         ::testing::Values(EmptyCase{"NoQuestion", "", "a"},
                                           EmptyCase{"NoAnswer", "q", ""},
                                           EmptyCase{"Neither", "", ""}),
                         [](const auto& info) { return info.param.name; });

TEST_F(EditorAdd, SpacesAreTextAndGoInUntrimmed) {
    WriteQuestions("q\r\na\r\n");
    Open();
    Add(QStringLiteral(" "), QStringLiteral("  b "));
    EXPECT_THAT(m_messages, IsEmpty());
    EXPECT_EQ(ReadQuestions(), "q\r\na\r\n \r\n  b \r\n");
    EXPECT_THAT(Texts(QuestionList()), ElementsAre("q", " "));
    EXPECT_THAT(Texts(AnswerList()), ElementsAre("a", "  b "));
}

TEST_F(EditorAdd, MissingFileIsCreatedWithCrLfLines) {
    Open();
    Add(QStringLiteral("東京駅"), QStringLiteral("toukyou eki"));
    EXPECT_THAT(m_messages, IsEmpty());
    EXPECT_EQ(ReadQuestions(), "\x93\x8c\x8b\x9e\x89\x77\r\ntoukyou eki\r\n");
    EXPECT_THAT(Texts(QuestionList()), ElementsAre("東京駅"));
    EXPECT_THAT(Texts(AnswerList()), ElementsAre("toukyou eki"));
    EXPECT_EQ(CountText(), QStringLiteral("登録数=1"));
    EXPECT_TRUE(Edit("IDC_QUESTION_EDIT").text().isEmpty());
    EXPECT_TRUE(Edit("IDC_ANSWER_EDIT").text().isEmpty());
}

TEST_F(EditorAdd, FileThatCannotBeOpenedChangesNoListButClearsTheTexts) {
    // A folder of that name cannot be opened as a file, even by root.
    std::filesystem::create_directory(Paths().questions);
    Open();
    Add(QStringLiteral("q"), QStringLiteral("a"));
    EXPECT_THAT(m_messages, IsEmpty());
    EXPECT_EQ(QuestionList().GetCount(), 0);
    EXPECT_EQ(AnswerList().GetCount(), 0);
    EXPECT_EQ(CountText(), QStringLiteral("登録数=0"));
    EXPECT_TRUE(Edit("IDC_QUESTION_EDIT").text().isEmpty());
    EXPECT_TRUE(Edit("IDC_ANSWER_EDIT").text().isEmpty());
}

TEST_F(EditorAdd, PairingRepairIsMirroredSoTheListsStayParallel) {
    // An odd file whose last line also lacks its line end.
    WriteQuestions("q0\r\na0\r\nq1");
    Open();
    Add(QStringLiteral("q2"), QStringLiteral("a2"));
    EXPECT_EQ(ReadQuestions(), "q0\r\na0\r\nq1\r\n\r\nq2\r\na2\r\n");
    EXPECT_THAT(Texts(QuestionList()), ElementsAre("q0", "q1", "q2"));
    EXPECT_THAT(Texts(AnswerList()), ElementsAre("a0", "", "a2"));
    ClickRow(QuestionList(), 2);
    EXPECT_EQ(AnswerList().GetText(AnswerList().GetCurSel()), QStringLiteral("a2"));
}

TEST_F(EditorAdd, TextWithoutACodePage932FormIsRefused) {
    WriteQuestions("q\r\na\r\n");
    Open();
    // Hangul has no code page 932 form.
    const QString question = QStringLiteral("한국");
    Add(question, QStringLiteral("kankoku"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].style, MB_ICONWARNING);
    EXPECT_TRUE(m_messages[0].text.contains(QStringLiteral("シフトJIS")));
    ExpectRefused(question, QStringLiteral("kankoku"), "q\r\na\r\n");
    EXPECT_EQ(QuestionList().GetCount(), 1);
}

// Five hundred entries still take one pair; from 501 on every pair is refused.
TEST_F(EditorAdd, FiveHundredEntriesTakeOneMorePairAndNoMore) {
    WriteQuestions(Pairs(500));
    Open();
    Add(QStringLiteral("q500"), QStringLiteral("a500"));
    EXPECT_THAT(m_messages, IsEmpty());
    EXPECT_EQ(CountText(), QStringLiteral("登録数=501"));
    EXPECT_EQ(ReadQuestions(), Pairs(501));

    Add(QStringLiteral("q501"), QStringLiteral("a501"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, kFullMessage);
    EXPECT_EQ(m_messages[0].style, MB_OK);
    ExpectRefused(QStringLiteral("q501"), QStringLiteral("a501"), Pairs(501));
}

TEST_F(EditorAdd, EitherListPastFiveHundredRefuses) {
    // 501 questions and 500 answers: only the question list is past the limit.
    WriteQuestions(Pairs(500) + "extra\r\n");
    Open();
    Add(QStringLiteral("q"), QStringLiteral("a"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, kFullMessage);
    EXPECT_EQ(ReadQuestions(), Pairs(500) + "extra\r\n");
}

}  // namespace
