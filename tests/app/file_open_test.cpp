// Ctrl+O: the open dialog first; a file that opens re-initialises the view like New, with the
// file's name in the caption until the view replaces it.
#include <sys/stat.h>

#include <QFile>
#include <QTest>

#include "platform/message_box.h"
#include "tests/app/app_fixture.h"

namespace {

constexpr int kXKeyO = 32;

}  // namespace

TEST_F(AppTest, CtrlOWithAFileRunsTheInitialUpdate) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    ASSERT_TRUE(WaitForCaption(kKorivaneCaption));
    const QString document = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile(document).open(QIODevice::WriteOnly);
    int asked = 0;
    App().SetFileChooser([&](QWidget*) {
        ++asked;
        return document;
    });
    PressKey(kXKeySpace);
    PressKey(XKeycodeFor('a'));

    PressKey(kXKeyO, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("タイピングソフト - notes.txt"));
    EXPECT_TRUE(WaitForCaption(kKorivaneCaption));
    // The O was judged (a miss) and the game went on.
    EXPECT_TRUE(Record().m_bPlaying);
    EXPECT_EQ(View().Game().Typed(), "a");
    EXPECT_EQ(Record().m_nMiss, 1);
}

struct NoFileCase {
    const char* name;
    QString chosen;
    int warnings;
};

class FileOpenRefusedTest : public AppTest, public ::testing::WithParamInterface<NoFileCase> {};

TEST_P(FileOpenRefusedTest, LeavesEverythingAsItWas) {
    // A FIFO without a writer, which an ordinary open would wait on for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("fifo"))), 0600), 0);
    Launch(QuestionFile({{"q", "ab"}}), 2);
    ASSERT_TRUE(WaitForCaption(kKorivaneCaption));
    PressKey(kXKeySpace);
    const QString pairCaption = Frame().windowTitle();
    int warnings = 0;
    SetMessageBoxHandler([&](const QString&, unsigned) {
        ++warnings;
        return IDOK;
    });
    App().SetFileChooser([&](QWidget*) {
        const QString chosen = GetParam().chosen;
        return chosen.isEmpty() ? chosen : m_dir.filePath(chosen);
    });

    PressKey(kXKeyO, Qt::ControlModifier);
    QTest::qWait(50);
    EXPECT_EQ(Frame().windowTitle(), pairCaption);
    EXPECT_EQ(warnings, GetParam().warnings);
    EXPECT_TRUE(Record().m_bPlaying);
}

INSTANTIATE_TEST_SUITE_P(Choices, FileOpenRefusedTest,
                         ::testing::Values(NoFileCase{"Cancelled", QString(), 0},
                                           NoFileCase{"Missing", QStringLiteral("gone.txt"), 1},
                                           NoFileCase{"Fifo", QStringLiteral("fifo"), 1}),
                         [](const auto& info) { return std::string(info.param.name); });
