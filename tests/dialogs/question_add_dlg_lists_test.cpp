// What the editor lists when it opens, and how a selection in one list follows in the other.
#include <QPushButton>
#include <QSignalSpy>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/line_list_box.h"
#include "engine/base/message_box_style.h"
#include "tests/dialogs/editor_fixture.h"
#include "tests/support/not_regular_file.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

struct LoadCase {
    const char* name;
    const char* file;  // nullptr: no q.txt at all
    std::vector<std::string> questions;
    std::vector<std::string> answers;
};

void PrintTo(const LoadCase& row, std::ostream* out) {
    *out << row.name;
}

class EditorLoad : public EditorFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(EditorLoad, ListsEveryLineInFileOrderAlternately) {
    const LoadCase& row = GetParam();
    if (row.file != nullptr) {
        WriteQuestions(row.file);
    }
    Open();
    EXPECT_THAT(Texts(QuestionList()), ElementsAreArray(row.questions));
    EXPECT_THAT(Texts(AnswerList()), ElementsAreArray(row.answers));
    EXPECT_EQ(CountText().toStdString(), "登録数=" + std::to_string(row.questions.size()));
    EXPECT_THAT(m_messages, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, EditorLoad,
    ::testing::Values(
        // Code page 932 bytes of 東京駅 and かな; the lists show them decoded, unsorted.
        LoadCase{"CrLfPairs",
                 "\x93\x8c\x8b\x9e\x89\x77\r\ntoukyou eki\r\nb\r\n\x82\xa9\x82\xc8\r\n",
                 {"東京駅", "b"},
                 {"toukyou eki", "かな"}},
        LoadCase{"OddLfNoFinalLineEnd", "z\ny\nx", {"z", "x"}, {"y"}},
        LoadCase{"EmptyLinesAreLines", "q\n\n\n", {"q", ""}, {""}},
        LoadCase{"Missing", nullptr, {}, {}}),
    [](const auto& info) { return info.param.name; });

class EditorUnreadable : public EditorFixture,
                         public ::testing::WithParamInterface<NotRegularKind> {};

// Empty lists would look like an empty file, and an append to a file whose lines are unknown
// could not keep its pairs: the editor says so and offers no Add.
TEST_P(EditorUnreadable, SaysSoAndLeavesAddDisabled) {
    std::optional<BlockingFifo> fifo;
    MakeNotRegularFile(GetParam(), Paths().questions, fifo);
    Open();
    EXPECT_EQ(QuestionList().GetCount(), 0);
    EXPECT_EQ(AnswerList().GetCount(), 0);
    EXPECT_EQ(CountText(), QStringLiteral("登録数=0"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(
        m_messages[0].text,
        QStringLiteral("問題ファイルを読み込めませんでした。問題を追加することはできません。"));
    EXPECT_EQ(m_messages[0].style, MB_ICONWARNING);
    EXPECT_FALSE(Button("IDC_ADD_BUTTON").isEnabled());
    EXPECT_TRUE(Button("IDC_DECIDE_BUTTON").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Files, EditorUnreadable,
                         ::testing::Values(NotRegularKind::Folder, NotRegularKind::Fifo,
                                           NotRegularKind::LinkToDevZero),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST_F(EditorLoad, MissingFileSaysNothingAndTheFirstAddCreatesIt) {
    Open();
    EXPECT_THAT(m_messages, IsEmpty());
    EXPECT_TRUE(Button("IDC_ADD_BUTTON").isEnabled());
}

TEST_F(EditorLoad, LongLineIsListedByItsBeginning) {
    WriteQuestions(std::string(20 << 20, 'x') + "\r\na\r\n");
    Open();
    ASSERT_EQ(QuestionList().GetCount(), 1);
    EXPECT_EQ(QuestionList().GetText(0), QString(1024, 'x'));
    EXPECT_EQ(AnswerList().GetText(0), QStringLiteral("a"));
}

class EditorSelection : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        // Three questions, two answers: the last question has no partner.
        WriteQuestions("q0\r\na0\r\nq1\r\na1\r\nq2\r\n");
        Open();
    }
};

TEST_F(EditorSelection, ClickInEitherListSelectsTheSameIndexInTheOther) {
    ClickRow(QuestionList(), 1);
    EXPECT_EQ(QuestionList().GetCurSel(), 1);
    EXPECT_EQ(AnswerList().GetCurSel(), 1);

    ClickRow(AnswerList(), 0);
    EXPECT_EQ(AnswerList().GetCurSel(), 0);
    EXPECT_EQ(QuestionList().GetCurSel(), 0);
}

TEST_F(EditorSelection, MirroringRunsNoHandlerOfTheOtherList) {
    QSignalSpy answerNotified(&AnswerList(), &CLineListBox::SelChange);
    QSignalSpy questionNotified(&QuestionList(), &CLineListBox::SelChange);
    ClickRow(QuestionList(), 1);
    EXPECT_EQ(questionNotified.count(), 1);
    EXPECT_EQ(answerNotified.count(), 0);
}

TEST_F(EditorSelection, LastQuestionOfAnOddFileFindsNoAnswer) {
    ClickRow(AnswerList(), 1);
    ClickRow(QuestionList(), 2);
    // Nothing stale is left selected in the answer list, and clearing it did not bounce back
    // and clear the question the user chose.
    EXPECT_EQ(AnswerList().GetCurSel(), -1);
    EXPECT_EQ(QuestionList().GetCurSel(), 2);
}

}  // namespace
