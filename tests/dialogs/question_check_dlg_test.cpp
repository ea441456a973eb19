// The question file check window: what it lists for a file, and what it says without one.
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/question_check_dlg.h"
#include "tests/dialogs/editor_fixture.h"

using ::testing::ElementsAre;

namespace {

class CheckWindow : public EditorFixture {
  protected:
    void OpenCheck() {
        m_check = std::make_unique<CQuestionCheckDlg>(nullptr, Paths());
        m_check->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_check.get()));
    }
    QString Summary() const { return m_check->findChild<QLabel*>("IDC_CHECK_SUMMARY")->text(); }
    std::vector<std::string> Rows() const {
        const QAbstractItemModel* model = m_check->findChild<QListView*>("IDC_CHECK_LIST")->model();
        std::vector<std::string> rows;
        for (int i = 0; model != nullptr && i < model->rowCount(); ++i) {
            rows.push_back(model->index(i, 0).data().toString().toStdString());
        }
        return rows;
    }
    void TearDown() override {
        m_check.reset();
        EditorFixture::TearDown();
    }

    std::unique_ptr<CQuestionCheckDlg> m_check;
};

TEST_F(CheckWindow, ListsEveryKindOfProblemWithItsLine) {
    std::string file = "東京\r\ntoukyou\r\n\r\nb\r\nc\r\n\r\nd\r\ntoｋyo\r\n東京\r\ntoukyou\r\n";
    for (int i = 0; i < 496; ++i) {
        file.append("q").append(std::to_string(i)).append("\r\na\r\n");
    }
    file += "past\r\nthe end\r\nlast\r\n";
    WriteQuestions(file);
    OpenCheck();
    EXPECT_EQ(Summary(), QStringLiteral("1005行、文字コード UTF-8。6件の問題が見つかりました。"));
    EXPECT_THAT(
        Rows(),
        ElementsAre(
            "3行目: 問題の行が空です", "6行目: 答えの行が空です（Enter だけで正解になります）",
            "8行目: 答えにキーで入力できない文字「ｋ」(U+FF4B)があります（この組は出題されません）",
            "9行目: 1行目と同じ問題と答えの組です",
            "1005行目: 最後の行に対になる答えの行がありません",
            "1001行目から: 5行はゲームで出題されません（ゲームが読むのは最初の1000行だけです）"));
    EXPECT_THAT(m_messages, ::testing::IsEmpty());
    m_check->findChild<QPushButton*>("IDC_CLOSE_BUTTON")->click();
    EXPECT_FALSE(m_check->isVisible());
}

TEST_F(CheckWindow, NamesAnUntypeableCharacterOfACp932File) {
    WriteQuestions("\x93\x8c\x8b\x9e\r\n\x82\xc6\x82\xa4\r\n");
    OpenCheck();
    EXPECT_EQ(Summary(), QStringLiteral("2行、文字コード シフトJIS。1件の問題が見つかりました。"));
    EXPECT_THAT(Rows(), ElementsAre("2行目: 答えにキーで入力できない文字「と」(U+3068)があります"
                                    "（この組は出題されません）"));
}

// The window reads every line, so a UTF-8 line past those a game reads decides the encoding.
TEST_F(CheckWindow, DecidesTheEncodingFromEveryLine) {
    std::string file;
    for (int i = 0; i < 500; ++i) {
        file.append("q").append(std::to_string(i)).append("\r\na\r\n");
    }
    file += "東京\r\ntoukyou\r\n";
    WriteQuestions(file);
    OpenCheck();
    EXPECT_EQ(Summary(), QStringLiteral("1002行、文字コード UTF-8。1件の問題が見つかりました。"));
    EXPECT_THAT(Rows(), ElementsAre("1001行目から: 2行はゲームで出題されません"
                                    "（ゲームが読むのは最初の1000行だけです）"));
}

TEST_F(CheckWindow, FileWithoutProblemsSaysSo) {
    WriteQuestions("q\r\na\r\n");
    OpenCheck();
    EXPECT_EQ(Summary(), QStringLiteral("2行、文字コード シフトJIS。問題は見つかりませんでした。"));
    EXPECT_TRUE(Rows().empty());
}

TEST_F(CheckWindow, MissingOrUnreadableFileSaysSo) {
    OpenCheck();
    EXPECT_EQ(Summary(), QStringLiteral("問題ファイルがありません。"));
    m_check.reset();
    std::filesystem::create_directory(Paths().questions);
    OpenCheck();
    EXPECT_EQ(Summary(), QStringLiteral("問題ファイルを読み込めませんでした。"));
    EXPECT_TRUE(Rows().empty());
}

}  // namespace
