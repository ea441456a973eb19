// The editor's warnings before a pair is stored: answers no key types are refused, a pair
// already listed and an answer with edge spaces are asked about.
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/line_list_box.h"
#include "tests/dialogs/editor_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

constexpr const char* kFile = "q\r\na\r\n";

class EditorWarning : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        WriteQuestions(kFile);
        Open();
    }
    void ExpectNothingAdded(const QString& question, const QString& answer) {
        EXPECT_EQ(ReadQuestions(), kFile);
        EXPECT_EQ(QuestionList().GetCount(), 1);
        EXPECT_EQ(Edit("IDC_QUESTION_EDIT").text(), question);
        EXPECT_EQ(Edit("IDC_ANSWER_EDIT").text(), answer);
    }
};

struct UntypeableCase {
    const char* name;
    const char* answer;
    const char* named;  // the character and code the warning names
};

void PrintTo(const UntypeableCase& row, std::ostream* out) {
    *out << row.name;
}

class EditorUntypeable : public EditorWarning,
                         public ::testing::WithParamInterface<UntypeableCase> {};

TEST_P(EditorUntypeable, IsRefusedNamingTheFirstSuchCharacter) {
    const QString answer = QString::fromUtf8(GetParam().answer);
    Add(QStringLiteral("問題"), answer);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].style, MB_ICONWARNING);
    EXPECT_THAT(m_messages[0].text.toStdString(), HasSubstr(GetParam().named));
    ExpectNothingAdded(QStringLiteral("問題"), answer);
}

INSTANTIATE_TEST_SUITE_P(Answers, EditorUntypeable,
                         ::testing::Values(UntypeableCase{"FullWidthLetter", "toｋyo",
                                                          "「ｋ」(U+FF4B)"},
                                           UntypeableCase{"Kana", "かな", "「か」(U+304B)"},
                                           UntypeableCase{"Tab", "a\tb", "(U+0009)"},
                                           UntypeableCase{"IdeographicSpace", "a　b", "(U+3000)"},
                                           UntypeableCase{"BeyondTheBmp", "x😀", "「😀」(U+1F600)"}),
                         [](const auto& info) { return std::string(info.param.name); });

const QString kDuplicate =
    QStringLiteral("同じ問題と答えの組がすでに登録されています。もう一度追加しますか？");

TEST_F(EditorWarning, PairAlreadyListedIsAddedAgainOnlyOnYes) {
    m_yesNoReply = IDNO;
    Add(QStringLiteral("q"), QStringLiteral("a"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, kDuplicate);
    EXPECT_EQ(m_messages[0].style, MB_YESNO | MB_ICONQUESTION);
    ExpectNothingAdded(QStringLiteral("q"), QStringLiteral("a"));

    m_yesNoReply = IDYES;
    Button("IDC_ADD_BUTTON").click();
    EXPECT_EQ(ReadQuestions(), "q\r\na\r\nq\r\na\r\n");
    EXPECT_THAT(Texts(QuestionList()), ElementsAre("q", "q"));
}

TEST_F(EditorWarning, SameQuestionWithAnotherAnswerIsNotADuplicate) {
    Add(QStringLiteral("q"), QStringLiteral("b"));
    EXPECT_THAT(m_messages, IsEmpty());
    EXPECT_EQ(ReadQuestions(), "q\r\na\r\nq\r\nb\r\n");
}

class EditorEdgeSpaces : public EditorWarning, public ::testing::WithParamInterface<const char*> {};

TEST_P(EditorEdgeSpaces, AreAddedOnlyOnYes) {
    const QString answer = QString::fromUtf8(GetParam());
    m_yesNoReply = IDNO;
    Add(QStringLiteral("x"), answer);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_THAT(m_messages[0].text.toStdString(), HasSubstr("空白"));
    EXPECT_EQ(m_messages[0].style, MB_YESNO | MB_ICONQUESTION);
    ExpectNothingAdded(QStringLiteral("x"), answer);

    m_yesNoReply = IDYES;
    Button("IDC_ADD_BUTTON").click();
    EXPECT_EQ(ReadQuestions(), std::string(kFile) + "x\r\n" + GetParam() + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Answers, EditorEdgeSpaces, ::testing::Values(" ab", "ab ", " "));

TEST_F(EditorWarning, InnerSpacesAskNothing) {
    Add(QStringLiteral("x"), QStringLiteral("a b"));
    EXPECT_THAT(m_messages, IsEmpty());
}

TEST_F(EditorWarning, DuplicateWithEdgeSpacesAsksBoth) {
    WriteQuestions("q\r\n a\r\n");
    m_dlg.reset();
    Open();
    Add(QStringLiteral("q"), QStringLiteral(" a"));
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0].text, kDuplicate);
    EXPECT_EQ(ReadQuestions(), "q\r\n a\r\nq\r\n a\r\n");
}

}  // namespace
