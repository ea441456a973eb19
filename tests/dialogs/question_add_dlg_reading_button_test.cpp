// The editor's button that fills the answer box from the question's reading, and the editor
// with the button unused or the dictionary missing.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/missing_dictionary_text.h"
#include "tests/dialogs/editor_fixture.h"

namespace {

struct ButtonRow {
    const char* name;
    QString question;
    QString answer;
    QString reading;
};

class EditorReadingButton : public EditorFixture, public testing::WithParamInterface<ButtonRow> {};

TEST_P(EditorReadingButton, FillsTheAnswerSelectedAndShowsItsReading) {
    Open();
    Edit("IDC_QUESTION_EDIT").setText(GetParam().question);
    Edit("IDC_ANSWER_EDIT").setText(QStringLiteral("old"));
    Button("IDC_READING_BUTTON").click();
    QLineEdit& answer = Edit("IDC_ANSWER_EDIT");
    EXPECT_EQ(answer.text(), GetParam().answer);
    EXPECT_EQ(answer.selectedText(), GetParam().answer);
    EXPECT_EQ(m_dlg->focusWidget(), &answer);
    EXPECT_EQ(m_dlg->findChild<QLabel*>("IDC_ANSWER_READING")->text(), GetParam().reading);
    EXPECT_TRUE(m_messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Questions, EditorReadingButton,
    testing::Values(ButtonRow{"Particles", QStringLiteral("今日は東京へ行きました。"),
                              QStringLiteral("kyou ha toukyou he ikimashita."),
                              QStringLiteral("きょう は とうきょう へ いきました.")},
                    ButtonRow{"Loanword", QStringLiteral("コーヒーを飲む"),
                              QStringLiteral("ko-hi- wo nomu"),
                              QStringLiteral("こーひー を のむ")}),
    [](const testing::TestParamInfo<ButtonRow>& info) { return std::string(info.param.name); });

TEST_F(EditorReadingButton, FilledAnswerIsAddedAsAnyOther) {
    Open();
    Edit("IDC_QUESTION_EDIT").setText(QStringLiteral("本を読む。"));
    Button("IDC_READING_BUTTON").click();
    Button("IDC_ADD_BUTTON").click();
    EXPECT_EQ(ReadQuestions(), "\x96\x7b\x82\xf0\x93\xc7\x82\xde\x81\x42\r\nhon wo yomu.\r\n");
}

TEST_F(EditorReadingButton, UnusedButtonFillsNothing) {
    Open();
    QLineEdit& question = Edit("IDC_QUESTION_EDIT");
    question.setFocus();
    QTest::keyClicks(&question, "abc");
    QTest::keyClick(&question, Qt::Key_Tab);
    EXPECT_EQ(Edit("IDC_ANSWER_EDIT").text(), QString());
    // Tab from the answer box still reaches Add.
    QTest::keyClick(&Edit("IDC_ANSWER_EDIT"), Qt::Key_Tab);
    EXPECT_EQ(m_dlg->focusWidget(), &Button("IDC_ADD_BUTTON"));
}

TEST_F(EditorReadingButton, EmptyQuestionLeavesTheAnswer) {
    Open();
    Edit("IDC_ANSWER_EDIT").setText(QStringLiteral("mine"));
    Button("IDC_READING_BUTTON").click();
    EXPECT_EQ(Edit("IDC_ANSWER_EDIT").text(), QStringLiteral("mine"));
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(EditorReadingButton, MissingDictionarySaysSoAndChangesNothing) {
    m_dlg = std::make_unique<CQuestionAddDlg>(nullptr, Paths(), "/nonexistent/ipadic-utf8");
    m_dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
    Edit("IDC_QUESTION_EDIT").setText(QStringLiteral("本を読む。"));
    Edit("IDC_ANSWER_EDIT").setText(QStringLiteral("mine"));
    Button("IDC_READING_BUTTON").click();
    EXPECT_EQ(Edit("IDC_ANSWER_EDIT").text(), QStringLiteral("mine"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, MissingDictionaryText());
    EXPECT_EQ(m_messages[0].style, static_cast<unsigned>(MB_ICONWARNING));
}

TEST_F(EditorReadingButton, MissingLibraryNamesTheLibraryNotTheDictionary) {
    m_dlg =
        std::make_unique<CQuestionAddDlg>(nullptr, Paths(), kIpadicFolder, "libmecab-missing.so.2");
    m_dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
    Edit("IDC_QUESTION_EDIT").setText(QStringLiteral("本を読む。"));
    Button("IDC_READING_BUTTON").click();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text,
              QStringLiteral("読みのライブラリ MeCab (libmecab2) が見つかりません。"));
}

}  // namespace
