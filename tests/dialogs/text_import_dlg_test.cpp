// The text window: a pasted or opened text becomes a table of questions and answers, and the
// ticked pairs are appended to the question file in its encoding.
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/missing_dictionary_text.h"
#include "dialogs/text_import_dlg.h"
#include "engine/reading/reading_generator.h"
#include "platform/point_font.h"
#include "tests/dialogs/editor_fixture.h"

using ::testing::ElementsAre;

namespace {

struct TableRow {
    std::string question;
    std::string answer;
    bool ticked;
    std::string note;
    bool operator==(const TableRow&) const = default;
};

void PrintTo(const TableRow& row, std::ostream* out) {
    *out << (row.ticked ? "[x] " : "[ ] ") << row.question << " / " << row.answer << " / "
         << row.note;
}

// Reads with MeCab, each reading counted and made slow, so that a long sentence is still being
// read when the test acts; a sentence holding 読めない is one MeCab cannot read.
SentenceReaderMaker CountedReader(std::shared_ptr<std::atomic<int>> reads,
                                  std::chrono::milliseconds each) {
    return [reads, each]() -> SentenceReader {
        auto generator = std::make_shared<CReadingGenerator>();
        return [reads, each, generator](std::string_view text) -> std::optional<GeneratedAnswer> {
            ++*reads;
            std::this_thread::sleep_for(each);
            if (text.find("読めない") != std::string_view::npos) {
                return std::nullopt;
            }
            return generator->GenerateUtf8(text);
        };
    };
}

// One sentence of 16,000 characters without a full stop: 915 questions.
QString LongSentence() {
    QString sentence;
    while (sentence.size() < 16000) {
        sentence += QStringLiteral("私は毎朝駅まで歩いて");
    }
    return sentence;
}

class TextWindow : public EditorFixture {
  protected:
    void OpenText(const std::filesystem::path& dictionary = kIpadicFolder,
                  const std::string& library = kMecabLibrary, SentenceReaderMaker makeReader = {}) {
        m_text =
            std::make_unique<CTextImportDlg>(nullptr, Paths(), dictionary, library, makeReader);
        m_text->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_text.get()));
    }
    void TearDown() override {
        m_text.reset();
        EditorFixture::TearDown();
    }
    QString Status() const { return m_text->findChild<QLabel*>("IDC_TEXT_STATUS")->text(); }
    QPushButton& TextButton(const char* name) const {
        return *m_text->findChild<QPushButton*>(name);
    }
    QAbstractItemModel& Table() const {
        return *m_text->findChild<QTableView*>("IDC_PAIR_TABLE")->model();
    }
    QPlainTextEdit& Box() const { return *m_text->findChild<QPlainTextEdit*>("IDC_TEXT_EDIT"); }
    // Reads the text as the player does and waits for the table.
    void Read(const QString& text) {
        StartReading(text);
        WaitUntilRead();
    }
    void StartReading(const QString& text) {
        Box().setPlainText(text);
        TextButton("IDC_READ_BUTTON").click();
    }
    // Starts reading the long sentence slowly and waits until some of it is read.
    void StartReadingTheLongSentence() {
        OpenText(kIpadicFolder, kMecabLibrary,
                 CountedReader(m_reads, std::chrono::milliseconds(2)));
        StartReading(LongSentence());
        ASSERT_TRUE(QTest::qWaitFor([this] { return *m_reads >= 20; }));
    }
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        Box().setFocus();
        QTest::keySequence(&Box(), QKeySequence::Paste);
    }
    void WaitUntilRead() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return TextButton("IDC_READ_BUTTON").isEnabled(); }));
    }
    std::vector<TableRow> Rows() const {
        std::vector<TableRow> rows;
        QAbstractItemModel& table = Table();
        for (int row = 0; row < table.rowCount(); ++row) {
            rows.push_back({table.index(row, 0).data().toString().toStdString(),
                            table.index(row, 1).data().toString().toStdString(),
                            table.index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked,
                            table.index(row, 2).data().toString().toStdString()});
        }
        return rows;
    }

    std::unique_ptr<CTextImportDlg> m_text;
    std::shared_ptr<std::atomic<int>> m_reads = std::make_shared<std::atomic<int>>(0);
};

TEST_F(TextWindow, PastedTextBecomesTickedPairs) {
    OpenText();
    Read(QStringLiteral("今日は東京へ行きました。本当ですか？\n\nはい、ポケモンが好きだ！"));
    EXPECT_THAT(Rows(), ElementsAre(TableRow{"今日は東京へ行きました。",
                                             "kyou ha toukyou he ikimashita.", true, ""},
                                    TableRow{"本当ですか？", "hontou desu ka?", true, ""},
                                    TableRow{"はい、ポケモンが好きだ！", "hai, pokemon ga suki da!",
                                             false, "辞書にない語があります"}));
    EXPECT_EQ(Status(), QStringLiteral("3問の問題ができました。"));
}

TEST_F(TextWindow, SentenceReadTwoWaysIsMarkedAndUnticked) {
    OpenText();
    Read(QStringLiteral("電車が十分遅れた。今日は東京へ行きました。"));
    EXPECT_THAT(Rows(), ElementsAre(TableRow{"電車が十分遅れた。", "densha ga juubun okureta.",
                                             false, "読みが複数あります"},
                                    TableRow{"今日は東京へ行きました。",
                                             "kyou ha toukyou he ikimashita.", true, ""}));
}

TEST_F(TextWindow, SentenceTooWideForTheQuestionLineIsCutAgain) {
    OpenText();
    const QString sentence = QStringLiteral(
        "昨日の夕方、駅前の大きな本屋で友達と一緒に新しい料理の本と旅行の雑誌を何冊も買いました。");
    Read(sentence);
    const std::vector<TableRow> rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    // Cut at the comma first, then between words, each piece fitting the game's line.
    EXPECT_EQ(rows.front().question, "昨日の夕方、");
    EXPECT_EQ(rows.front().answer, "kinou no yuugata,");
    const QFontMetrics metrics(CreatePointFont(300, QStringLiteral("MS 明朝")));
    std::string joined;
    for (const TableRow& row : rows) {
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(row.question)), 740)
            << row.question;
        EXPECT_TRUE(row.ticked) << row.question;
        joined += row.question;
    }
    EXPECT_EQ(joined, sentence.toStdString());
    EXPECT_TRUE(rows.back().question.ends_with("買いました。"));
    EXPECT_TRUE(rows.back().answer.ends_with("kaimashita."));
}

TEST_F(TextWindow, TickedPairsAreAppendedInTheFilesEncoding) {
    // A UTF-8 file with an odd number of lines: the pairing is mended first.
    WriteQuestions("今日\r\nkyou\r\n半端\r\n");
    OpenText();
    Read(QStringLiteral("本を読む。ポケモンだ。雨が降る。"));
    Table().setData(Table().index(2, 1), QStringLiteral("ame ga furu!"), Qt::EditRole);
    TextButton("IDC_ADD_BUTTON").click();
    EXPECT_EQ(ReadQuestions(),
              "今日\r\nkyou\r\n半端\r\n\r\n本を読む。\r\nhon wo yomu.\r\n雨が降る。\r\n"
              "ame ga furu!\r\n");
    EXPECT_EQ(Status(), QStringLiteral("2問を問題ファイルに追加しました。"));
    // Added pairs leave the table; the one left unticked stays.
    EXPECT_THAT(Rows(), ElementsAre(TableRow{"ポケモンだ。", "pokemon da.", false,
                                             "辞書にない語があります"}));
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(TextWindow, NewFileIsCodePage932AndRefusedPairsAreCounted) {
    OpenText();
    Read(QStringLiteral("本を読む。𠮷野家だ。"));
    // The second has a character code page 932 lacks; tick it to see it refused.
    Table().setData(Table().index(1, 0), Qt::Checked, Qt::CheckStateRole);
    TextButton("IDC_ADD_BUTTON").click();
    EXPECT_EQ(ReadQuestions(), "\x96\x7b\x82\xf0\x93\xc7\x82\xde\x81\x42\r\nhon wo yomu.\r\n");
    EXPECT_EQ(Status(),
              QStringLiteral("1問を問題ファイルに追加しました。1問は空の問題か入力できない"
                             "答え、シフトJISで表せない文字のため追加していません。"
                             "1行目の問題の文字「𠮷」(U+20BB7)はシフトJISで表せません。"));
}

// The dictionary knows neither character, and the answer would be short of them without a word.
TEST_F(TextWindow, CharactersTheDictionaryLacksAreMarkedAndUnticked) {
    OpenText();
    Read(QStringLiteral("𠮷野家だ。😀です。"));
    EXPECT_THAT(Rows(),
                ElementsAre(TableRow{"𠮷野家だ。", "noya da.", false, "辞書にない語があります"},
                            TableRow{"😀です。", "desu.", false, "辞書にない語があります"}));
}

// Such a pair plays in the other games, so it stays ticked.
TEST_F(TextWindow, PairAKanaGameCannotAskIsMarked) {
    OpenText();
    Read(QStringLiteral("まぁ、あっ。10時に会う。"));
    EXPECT_THAT(Rows(), ElementsAre(TableRow{"まぁ、あっ。", "maxa, axtsu.", true, ""},
                                    TableRow{"10時に会う。", "10ji ni au.", true,
                                             "かな入力では出題されません"}));
}

TEST_F(TextWindow, OpenedFileInEitherEncodingIsRead) {
    const std::filesystem::path utf8 = Paths().questions.parent_path() / "text8.txt";
    const std::filesystem::path cp932 = Paths().questions.parent_path() / "text932.txt";
    std::ofstream(utf8, std::ios::binary) << "本を読む。\n雨だ。\n";
    std::ofstream(cp932, std::ios::binary) << "\x96\x7b\x82\xf0\x93\xc7\x82\xde\x81\x42\r\n";
    OpenText();
    for (const auto& [file, rows] :
         {std::pair{utf8, std::vector<TableRow>{{"本を読む。", "hon wo yomu.", true, ""},
                                                {"雨だ。", "ame da.", true, ""}}},
          std::pair{cp932, std::vector<TableRow>{{"本を読む。", "hon wo yomu.", true, ""}}}}) {
        m_text->OpenFile(file);
        WaitUntilRead();
        EXPECT_EQ(Rows(), rows) << file;
        EXPECT_TRUE(m_text->findChild<QPlainTextEdit*>("IDC_TEXT_EDIT")
                        ->toPlainText()
                        .startsWith(QStringLiteral("本を読む。")));
    }
}

TEST_F(TextWindow, LongTextShowsProgressAndCanBeCancelled) {
    OpenText();
    QString text;
    for (int i = 0; i < 20000; ++i) {
        text += QStringLiteral("今日は東京へ行きました。");
    }
    m_text->findChild<QPlainTextEdit*>("IDC_TEXT_EDIT")->setPlainText(text);
    TextButton("IDC_READ_BUTTON").click();
    EXPECT_TRUE(m_text->findChild<QProgressBar*>("IDC_TEXT_PROGRESS")->isVisible());
    EXPECT_TRUE(TextButton("IDC_CANCEL_BUTTON").isVisible());
    EXPECT_FALSE(TextButton("IDC_ADD_BUTTON").isEnabled());
    TextButton("IDC_CANCEL_BUTTON").click();
    WaitUntilRead();
    EXPECT_TRUE(Status().startsWith(QStringLiteral("中止しました。")));
    EXPECT_LT(Table().rowCount(), 20000);
    EXPECT_FALSE(m_text->findChild<QProgressBar*>("IDC_TEXT_PROGRESS")->isVisible());
}

TEST_F(TextWindow, CancelStopsInsideASentenceAndTellsThePairsMade) {
    StartReadingTheLongSentence();
    TextButton("IDC_CANCEL_BUTTON").click();
    WaitUntilRead();
    const int rows = Table().rowCount();
    EXPECT_GT(rows, 0);
    // Stopped long before the sentence's 915 questions were read.
    EXPECT_LT(rows, 500);
    EXPECT_EQ(Status(), QStringLiteral("中止しました。%1問の問題ができました。").arg(rows));
}

TEST_F(TextWindow, CloseDoesNotWaitForTheReading) {
    StartReadingTheLongSentence();
    TextButton("IDC_CLOSE_BUTTON").click();
    EXPECT_FALSE(m_text->isVisible());
    m_text.reset();
    // The thread has ended with the window, long before the sentence was read.
    const int reads = *m_reads;
    EXPECT_LT(reads, 500);
    QTest::qWait(20);
    EXPECT_EQ(*m_reads, reads);
}

TEST_F(TextWindow, SentenceMeCabCannotReadIsMarkedAndTheNextRead) {
    OpenText(kIpadicFolder, kMecabLibrary, CountedReader(m_reads, std::chrono::milliseconds(0)));
    Read(QStringLiteral("雨が降る。読めない文です。晴れた。"));
    EXPECT_THAT(Rows(), ElementsAre(TableRow{"雨が降る。", "ame ga furu.", true, ""},
                                    TableRow{"読めない文です。", "", false, "読み取れませんでした"},
                                    TableRow{"晴れた。", "hareta.", true, ""}));
    EXPECT_EQ(Status(), QStringLiteral("3問の問題ができました。"));
}

TEST_F(TextWindow, PastedLongLineIsBrokenAtSentenceEnds) {
    OpenText();
    // A megabyte: twelve characters of three bytes each, repeated.
    const QString line = QStringLiteral("今日は東京へ行きました。").repeated(1000000 / 36 + 1);
    Paste(line);
    EXPECT_EQ(Status(), QStringLiteral("長い行は途中で改行しました。"));
    EXPECT_GT(Box().document()->blockCount(), 1);
    for (QTextBlock block = Box().document()->begin(); block.isValid(); block = block.next()) {
        EXPECT_TRUE(block.text().endsWith(QStringLiteral("。"))) << block.blockNumber();
    }
    EXPECT_EQ(Box().toPlainText().remove(QLatin1Char('\n')), line);
}

TEST_F(TextWindow, PastedTextLongerThanTheBoxIsCutWithANote) {
    OpenText();
    // Ten megabytes: five characters of three bytes each and a line end, repeated.
    const QString text = QStringLiteral("雨が降る。\n").repeated(10000000 / 16 + 1);
    Paste(text);
    const QString kept = Box().toPlainText();
    EXPECT_LT(kept.size(), text.size());
    EXPECT_TRUE(text.startsWith(kept));
    EXPECT_EQ(
        Status(),
        QStringLiteral("文章が長いため、最初の%1文字だけを貼り付けました。").arg(kept.size()));
}

TEST_F(TextWindow, MissingDictionarySaysSoInPlaceOfTheContent) {
    OpenText("/nonexistent/ipadic-utf8");
    EXPECT_EQ(Status(), MissingDictionaryText());
    EXPECT_FALSE(m_text->findChild<QPlainTextEdit*>("IDC_TEXT_EDIT")->isVisible());
    EXPECT_FALSE(m_text->findChild<QTableView*>("IDC_PAIR_TABLE")->isVisible());
    EXPECT_TRUE(TextButton("IDC_CLOSE_BUTTON").isVisible());
}

TEST_F(TextWindow, MissingLibraryNamesTheLibraryNotTheDictionary) {
    OpenText(kIpadicFolder, "libmecab-missing.so.2");
    EXPECT_EQ(Status(), QStringLiteral("読みのライブラリ MeCab (libmecab2) が見つかりません。"));
    EXPECT_FALSE(m_text->findChild<QTableView*>("IDC_PAIR_TABLE")->isVisible());
}

}  // namespace
