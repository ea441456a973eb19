// Whole games through the real frame and view, and what the shell does around them.
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>

#include "engine/base/settings.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"

namespace {

const std::string kThreePairs =
    QuestionFile({{"\x82\xa0", "ab"}, {"\x82\xa2", "na"}, {"\x82\xa4", "c d"}});

QAction* MenuItem(CMainFrame& frame, int popup, int item) {
    return frame.menuBar()->actions().at(popup)->menu()->actions().at(item);
}

}  // namespace

TEST_F(AppTest, RankedGameStoresItsScoreInTheRanking) {
    Launch(kThreePairs, std::nullopt);
    PlayWholeGame();

    // Twenty questions without a miss score above the lowest default, whatever the time, so the
    // score replaces the 0 at the bottom and the other four defaults stay.
    const std::array<std::int32_t, 5> scores = ReadScores(m_paths.settings);
    EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend()));
    EXPECT_EQ(std::count(scores.begin(), scores.end(), 0), 0);
    for (const std::int32_t kept : {10000, 8000, 7000, 5000}) {
        EXPECT_EQ(std::count(scores.begin(), scores.end(), kept), 1) << kept;
    }
    EXPECT_EQ(Record().m_nHit, 0);
    EXPECT_EQ(Record().m_nRemain, kDefaultMaxQ);
    EXPECT_TRUE(m_beeps.empty());
}

TEST_F(AppTest, UnrankedGameLeavesTheSettingsFileAlone) {
    Launch(kThreePairs, 2);
    const std::string before = SettingsText();
    PlayWholeGame();
    EXPECT_EQ(SettingsText(), before);
    EXPECT_EQ(Record().m_nRemain, 2);
}

TEST_F(AppTest, StartIsGreyedAndRefusedWhileAGameRuns) {
    Launch(kThreePairs, 2);
    QMenu* typing = Frame().menuBar()->actions().at(0)->menu();
    QAction* start = MenuItem(Frame(), 0, 0);
    QAction* exit = MenuItem(Frame(), 0, 2);

    emit typing->aboutToShow();
    EXPECT_TRUE(start->isEnabled());

    PressKey(kXKeySpace);
    ASSERT_TRUE(Record().m_bPlaying);
    PressKey(XKeycodeFor('a'));
    emit typing->aboutToShow();
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(exit->isEnabled());

    // A start that ran would load the questions again and start over with nothing typed.
    Frame().SendCommand(ID_TYPING_START);
    EXPECT_EQ(View().Game().Typed(), "a");
    // Space in a game is judged as a space: here a miss.
    PressKey(kXKeySpace);
    EXPECT_EQ(View().Game().Typed(), "a");
    EXPECT_EQ(Record().m_nMiss, 1);
    EXPECT_EQ(Record().m_nRemain, 2);

    PressKey(XKeycodeFor('b'));
    PressKey(kXKeyReturn);
    AnswerQuestion();
    ASSERT_FALSE(Record().m_bPlaying);
    emit typing->aboutToShow();
    EXPECT_TRUE(start->isEnabled());
}

TEST_F(AppTest, MenuStartBeginsAGame) {
    Launch(kThreePairs, 2);
    MenuItem(Frame(), 0, 0)->trigger();
    EXPECT_TRUE(Record().m_bPlaying);
    EXPECT_EQ(Record().m_nHit + Record().m_nMiss, 0);
}

TEST_F(AppTest, CaptionGoesFromTheDocumentToTheGameAndToEachPair) {
    Launch(kThreePairs, 2);
    EXPECT_EQ(Frame().windowTitle(), kUntitledCaption);
    EXPECT_TRUE(WaitForCaption(kKorivaneCaption));

    PressKey(kXKeySpace);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("あ ab"));
    AnswerQuestion();
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("い na"));
    AnswerQuestion();
    ASSERT_FALSE(Record().m_bPlaying);
    // The last pair stays after the game.
    QTest::qWait(50);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("い na"));
}

// Ctrl+N is judged as n first; then New runs the view's initial update again, and the game goes
// on where it was.
TEST_F(AppTest, CtrlNInAGameIsJudgedAndThenRenewsTheCaptionOnly) {
    Launch(kThreePairs, 2);
    PressKey(kXKeySpace);
    AnswerQuestion();
    ASSERT_EQ(View().Game().AnswerLine(), "na");

    // Ctrl itself is judged as a space: a miss here.
    PressKey(kXKeyControlL, Qt::ControlModifier);
    PressKey(kXKeyN, Qt::ControlModifier);
    EXPECT_EQ(Record().m_nMiss, 1);
    EXPECT_EQ(View().Game().Typed(), "n");
    EXPECT_EQ(Frame().windowTitle(), kUntitledCaption);
    EXPECT_TRUE(WaitForCaption(kKorivaneCaption));

    EXPECT_TRUE(Record().m_bPlaying);
    EXPECT_EQ(Record().m_nRemain, 1);
    PressKey(XKeycodeFor('a'));
    PressKey(kXKeyReturn);
    EXPECT_FALSE(Record().m_bPlaying);
}

TEST_F(AppTest, ShiftAloneIsNotJudgedAndAltKeysAreNot) {
    Launch(kThreePairs, 2);
    PressKey(kXKeySpace);
    PressKey(kXKeyShiftL, Qt::ShiftModifier);
    PressKey(XKeycodeFor('a'), Qt::AltModifier);
    EXPECT_EQ(Record().m_nHit + Record().m_nMiss, 0);
    EXPECT_TRUE(m_beeps.empty());
    PressKey(XKeycodeFor('x'));
    EXPECT_EQ(Record().m_nMiss, 1);
    EXPECT_EQ(m_beeps, std::vector<int>{100});
}
