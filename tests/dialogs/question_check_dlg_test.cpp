// The question file check window: what it lists for a file, and what it says without one.
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/missing_dictionary_text.h"
#include "dialogs/question_check_dlg.h"
#include "tests/dialogs/editor_fixture.h"

using ::testing::ElementsAre;

namespace {

class CheckWindow : public EditorFixture {
  protected:
    // Opens the window and waits until its readings are in.
    void OpenCheck(const std::filesystem::path& dictionary = kIpadicFolder,
                   const std::string& library = kMecabLibrary) {
        m_check = std::make_unique<CQuestionCheckDlg>(nullptr, Paths(), dictionary, library);
        m_check->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_check.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !ReadingsRunning(); }));
    }
    QString ReadingSummary() const {
        return m_check->findChild<QLabel*>("IDC_READING_SUMMARY")->text();
    }
    bool ReadingsRunning() const {
        return ReadingSummary().startsWith(QStringLiteral("読みを調べています"));
    }
    QString Summary() const { return m_check->findChild<QLabel*>("IDC_CHECK_SUMMARY")->text(); }
    std::vector<std::string> Rows(const char* list = "IDC_CHECK_LIST") const {
        const QAbstractItemModel* model = m_check->findChild<QListView*>(list)->model();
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

TEST_F(CheckWindow, ListsAnswersThatDoNotSpellTheReadingWithBoth) {
    // Spaces, particles, long vowels and ぢ written either way all match; the third answer
    // says another word, and the fourth reads 十分 otherwise than the dictionary.
    WriteQuestions(
        "今日は東京へ行く。\r\nkyouwa tookyoo e iku\r\n"
        "鼻血が出た。\r\nhanaji ga deta.\r\n"
        "雨が降る。\r\nyuki ga furu.\r\n"
        "十分遅れた。\r\njuppun okureta.\r\n"
        "東京\r\ntoｋyo\r\n");
    OpenCheck();
    EXPECT_EQ(m_check->findChild<QLabel*>("IDC_READING_HEADER")->text(),
              QStringLiteral("読みと答えが合わない問題"));
    EXPECT_EQ(m_check->findChild<QLabel*>("IDC_READING_SUMMARY")->text(),
              QStringLiteral("2組の答えが問題の読みと合いません。"));
    EXPECT_THAT(Rows("IDC_READING_LIST"),
                ElementsAre("5行目: 問題の読み「あめがふる.」、答えの読み「ゆき が ふる.」",
                            "7行目: 問題の読み「じゅうぶんおくれた.」、"
                            "答えの読み「じゅっぷん おくれた.」"));
}

TEST_F(CheckWindow, ReadingsOfACp932FileMatch) {
    // 本を読む。 / hon wo yomu.
    WriteQuestions("\x96\x7b\x82\xf0\x93\xc7\x82\xde\x81\x42\r\nhon wo yomu.\r\n");
    OpenCheck();
    EXPECT_EQ(m_check->findChild<QLabel*>("IDC_READING_SUMMARY")->text(),
              QStringLiteral("読みと合わない答えは見つかりませんでした。"));
    EXPECT_TRUE(Rows("IDC_READING_LIST").empty());
}

TEST_F(CheckWindow, MissingDictionarySaysSoInPlaceOfTheReadings) {
    WriteQuestions("雨が降る。\r\nyuki ga furu.\r\n");
    OpenCheck("/nonexistent/ipadic-utf8");
    EXPECT_EQ(m_check->findChild<QLabel*>("IDC_READING_SUMMARY")->text(), MissingDictionaryText());
    EXPECT_FALSE(m_check->findChild<QListView*>("IDC_READING_LIST")->isVisible());
    // The rest of the check is made as without readings.
    EXPECT_EQ(Summary(), QStringLiteral("2行、文字コード UTF-8。問題は見つかりませんでした。"));
    EXPECT_THAT(m_messages, ::testing::IsEmpty());
}

TEST_F(CheckWindow, MissingLibraryNamesTheLibraryNotTheDictionary) {
    WriteQuestions("雨が降る。\r\nyuki ga furu.\r\n");
    OpenCheck(kIpadicFolder, "libmecab-missing.so.2");
    EXPECT_EQ(m_check->findChild<QLabel*>("IDC_READING_SUMMARY")->text(),
              QStringLiteral("読みのライブラリ MeCab (libmecab2) が見つかりません。"));
    EXPECT_FALSE(m_check->findChild<QListView*>("IDC_READING_LIST")->isVisible());
}

// Listed only while kana input is on: a file of romaji drills would list every pair otherwise.
TEST_F(CheckWindow, PairsAKanaGameCannotAskAreListedForKanaInput) {
    WriteQuestions("まぁ\r\nmaxa\r\n東京\r\nTokyo\r\n十時\r\n10ji\r\n");
    OpenCheck();
    EXPECT_TRUE(Rows().empty());
    m_check.reset();
    WriteSettings("[OPTION]\r\nKANA=1\r\n");
    OpenCheck();
    EXPECT_THAT(Rows(), ElementsAre("4行目: 答えをかなで読めません（かな入力では出題されません）",
                                    "6行目: 答えをかなで読めません（かな入力では出題されません）"));
}

TEST_F(CheckWindow, OpensBeforeItsReadingsAreDoneAndFillsThemIn) {
    WriteQuestions("雨が降る。\r\nyuki ga furu.\r\n本を読む。\r\nhon wo yomu.\r\n");
    m_check = std::make_unique<CQuestionCheckDlg>(nullptr, Paths());
    // Open, the problems listed, while the readings are still to come.
    EXPECT_EQ(Summary(), QStringLiteral("4行、文字コード UTF-8。問題は見つかりませんでした。"));
    EXPECT_TRUE(ReadingsRunning());
    EXPECT_TRUE(Rows("IDC_READING_LIST").empty());
    m_check->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ReadingsRunning(); }));
    EXPECT_EQ(ReadingSummary(), QStringLiteral("1組の答えが問題の読みと合いません。"));
    EXPECT_THAT(Rows("IDC_READING_LIST"),
                ElementsAre("1行目: 問題の読み「あめがふる.」、答えの読み「ゆき が ふる.」"));
}

struct LongLinesCase {
    const char* name;
    int pairs;
    int sentencesPerQuestion;
};

class CheckWindowLongLines : public CheckWindow,
                             public ::testing::WithParamInterface<LongLinesCase> {};

// Each question is read only as far as the game shows it: 51 sentences and a word.
TEST_P(CheckWindowLongLines, ReadAsFarAsTheGameShowsThem) {
    std::string question;
    for (int i = 0; i < GetParam().sentencesPerQuestion; ++i) {
        question += "雨が降る。";
    }
    std::string file;
    for (int pair = 0; pair < GetParam().pairs; ++pair) {
        file += question + "\r\nyuki ga furu.\r\n";
    }
    WriteQuestions(file);
    OpenCheck();
    const std::vector<std::string> rows = Rows("IDC_READING_LIST");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(GetParam().pairs));
    std::string shown;
    for (int i = 0; i < 51; ++i) {
        shown += "あめがふる.";
    }
    EXPECT_EQ(rows.front(), "1行目: 問題の読み「" + shown + "あめ」、答えの読み「ゆき が ふる.」");
}

INSTANTIATE_TEST_SUITE_P(Files, CheckWindowLongLines,
                         ::testing::Values(LongLinesCase{"OneOfAMegabyte", 1, 1000000 / 15},
                                           LongLinesCase{"FiveOf100000Characters", 5, 20000}),
                         [](const ::testing::TestParamInfo<LongLinesCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
