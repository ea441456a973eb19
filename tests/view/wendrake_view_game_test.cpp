#include <QFile>

#include "engine/base/key_message.h"
#include "platform/message_box.h"
#include "view_fixture.h"

namespace {

const QPoint kQuestionAt(50, 0);
const QPoint kAnswerAt(50, 50);
const QPoint kTypedAt(50, 100);
const CRect kClear{0, 0, 1000, 1000};

class ViewGameTest : public ViewFixture {};

TEST_F(ViewGameTest, UnrankedGameShowsEachQuestionThenTheResultsWithoutRanking) {
    StartView({{"日本語", "nihongo"}, {"東京", "toukyou"}}, 2, {0, 2});
    ASSERT_FALSE(HasFatalFailure());

    PressSpace();
    ASSERT_EQ(m_frame->m_commands, std::vector<unsigned>{ID_TYPING_START});
    EXPECT_EQ(Record().m_bPlaying, 1);
    ASSERT_TRUE(LastTextAt(kQuestionAt));
    EXPECT_EQ(LastTextAt(kQuestionAt)->text, QStringLiteral("日本語"));
    EXPECT_EQ(LastTextAt(kAnswerAt)->text, QStringLiteral("nihongo"));
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("日本語 nihongo"));
    EXPECT_TRUE(HasInk(QRect(50, 0, 150, 40), IsGreenInk));

    Type("nihongo");
    EXPECT_EQ(LastTextAt(kTypedAt)->text, QStringLiteral("nihongo"));
    EXPECT_EQ(LastTextAt(kTypedAt)->textColor, 0x00FF0000u);
    EXPECT_TRUE(HasInk(QRect(50, 100, 150, 45), IsBlueInk));
    PressEnter();
    EXPECT_EQ(LastTextAt(kQuestionAt)->text, QStringLiteral("東京"));
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("東京 toukyou"));
    // The transition cleared the typed text of the first question.
    EXPECT_FALSE(HasInk(QRect(50, 100, 150, 45), IsBlueInk));

    AnswerCurrentQuestion();
    EXPECT_EQ(Record().m_bPlaying, 0);
    // One transition before each question and one before the results.
    EXPECT_EQ(CountFills(kClear), 3);
    ASSERT_TRUE(LastTextAt(QPoint(0, 0)));
    EXPECT_EQ(LastTextAt(QPoint(0, 0))->text, QStringLiteral("[ 問題数 ] 2"));
    EXPECT_EQ(LastTextAt(QPoint(250, 277))->text, QStringLiteral("スペース キーで START"));
    EXPECT_FALSE(LastTextAt(QPoint(0, 250)));
    EXPECT_FALSE(LastTextAt(QPoint(600, 0)));
    EXPECT_TRUE(HasInk(QRect(0, 0, 150, 30), IsRedInk));
    // The caption keeps the last pair after the game.
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("東京 toukyou"));
    EXPECT_FALSE(QFile(SettingsPath()).readAll().contains("SCORE"));
}

class ViewEncodingTest : public ViewFixture, public ::testing::WithParamInterface<TextEncoding> {};

// Either encoding of the same pair reads the same on screen and in the caption.
TEST_P(ViewEncodingTest, QuestionLineAndCaptionShowTheFileDecoded) {
    StartView({{"かな漢字ｶﾅ", "kana kanji"}}, 1, {0}, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    PressSpace();
    ASSERT_TRUE(LastTextAt(kQuestionAt));
    EXPECT_EQ(LastTextAt(kQuestionAt)->text, QStringLiteral("かな漢字ｶﾅ"));
    EXPECT_EQ(LastTextAt(kAnswerAt)->text, QStringLiteral("kana kanji"));
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("かな漢字ｶﾅ kana kanji"));
    Type("kana kanji");
    PressEnter();
    EXPECT_EQ(Record().m_bPlaying, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, ViewEncodingTest,
                         ::testing::Values(TextEncoding::Utf8, TextEncoding::Cp932),
                         [](const auto& info) {
                             return info.param == TextEncoding::Utf8 ? "Utf8" : "Cp932";
                         });

TEST_F(ViewGameTest, RankedGameEndsWithTheGradeAndTheRankingWithTheNewPlaceInYellow) {
    StartView({{"はい", "hai"}}, std::nullopt);
    ASSERT_FALSE(HasFatalFailure());

    PressSpace();
    for (int question = 0; question < 20; ++question) {
        AnswerCurrentQuestion();
    }

    EXPECT_EQ(Record().m_bPlaying, 0);
    EXPECT_EQ(LastTextAt(QPoint(0, 0))->text, QStringLiteral("[ 問題数 ] 20"));
    ASSERT_TRUE(LastTextAt(QPoint(300, 120)));
    EXPECT_EQ(LastTextAt(QPoint(300, 120))->text, QStringLiteral("ボーナス得点 5000"));
    EXPECT_EQ(LastTextAt(QPoint(300, 120))->textColor, 0x0000FFFFu);
    ASSERT_TRUE(LastTextAt(QPoint(0, 250)));
    EXPECT_TRUE(LastTextAt(QPoint(0, 250))->text.startsWith(QStringLiteral("条件 [評価A]  ")));
    ASSERT_TRUE(LastTextAt(QPoint(300, 200)));
    EXPECT_TRUE(LastTextAt(QPoint(300, 200))->text.startsWith(QStringLiteral("評価 ")));

    const QString total = LastTextAt(QPoint(0, 200))->text.section(QLatin1Char(' '), 3, 3);
    int highlighted = 0;
    for (int line = 0; line < 5; ++line) {
        SCOPED_TRACE(line);
        const std::optional<DrawCall> call = LastTextAt(QPoint(600, 50 * line));
        ASSERT_TRUE(call);
        EXPECT_EQ(call->bkMode, OPAQUE);
        EXPECT_EQ(call->bkColor, 0u);
        const bool isNew = call->text.endsWith(QLatin1Char(' ') + total);
        EXPECT_EQ(call->textColor, isNew && highlighted == 0 ? 0x0000FFFFu : 0x000000FFu);
        EXPECT_EQ(HasInk(QRect(600, 50 * line, 90, 30), IsYellowInk), isNew && highlighted == 0);
        highlighted += isNew ? 1 : 0;
    }
    EXPECT_EQ(highlighted, 1);
    QFile settings(SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains(total.toLatin1()));
}

TEST_F(ViewGameTest, MissBeepsAndRedrawsTheTypedTextInRedWithoutTheMissedKey) {
    StartView({{"問い", "ab"}}, 1);
    ASSERT_FALSE(HasFatalFailure());
    PressSpace();
    m_calls.clear();

    Type("x");
    ASSERT_TRUE(LastTextAt(kTypedAt));
    EXPECT_EQ(LastTextAt(kTypedAt)->text, QString());
    EXPECT_EQ(LastTextAt(kTypedAt)->textColor, 0x000000FFu);
    EXPECT_EQ(m_beeps, (std::vector<std::pair<int, int>>{{100, 100}}));

    Type("a");
    EXPECT_EQ(LastTextAt(kTypedAt)->text, QStringLiteral("a"));
    EXPECT_EQ(LastTextAt(kTypedAt)->textColor, 0x00FF0000u);
    EXPECT_TRUE(HasInk(QRect(50, 100, 40, 45), IsBlueInk));

    Type("q");
    EXPECT_EQ(LastTextAt(kTypedAt)->text, QStringLiteral("a"));
    EXPECT_EQ(LastTextAt(kTypedAt)->textColor, 0x000000FFu);
    EXPECT_EQ(m_beeps.size(), 2u);
    EXPECT_TRUE(HasInk(QRect(50, 100, 40, 45), IsRedInk));
    EXPECT_FALSE(HasInk(QRect(50, 100, 40, 45), IsBlueInk));
    // Only the "a" is drawn: nothing to the right of its cell.
    EXPECT_FALSE(HasInk(QRect(75, 100, 100, 45), IsRedInk));

    Type("b");
    EXPECT_EQ(LastTextAt(kTypedAt)->text, QStringLiteral("ab"));
    EXPECT_EQ(LastTextAt(kTypedAt)->textColor, 0x00FF0000u);
    // Drawing shows at once and never goes through the repaint, which would clear the view.
    EXPECT_EQ(CountFills(CRect{0, 0, View().width(), View().height()}), 0);
    EXPECT_TRUE(HasInk(QRect(50, 0, 150, 40), IsGreenInk));
}

// The transition holds the thread: a key pressed meanwhile waits in the queue and is judged
// afterwards, against the question that the transition led to.
TEST_F(ViewGameTest, KeysPressedDuringTheTransitionAreJudgedAfterIt) {
    StartView({{"問い", "ab"}}, 1);
    ASSERT_FALSE(HasFatalFailure());
    View().SetTransitionDuration(std::chrono::milliseconds(60));
    QApplication::postEvent(&View(),
                            new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 0, 0));

    PressSpace();
    EXPECT_EQ(Record().m_bPlaying, 1);
    EXPECT_TRUE(View().Game().Typed().empty());
    EXPECT_EQ(LastTextAt(kQuestionAt)->text, QStringLiteral("問い"));

    QApplication::processEvents();
    EXPECT_EQ(View().Game().Typed(), "a");
    EXPECT_EQ(Record().m_nHit, 1);
}

TEST_F(ViewGameTest, ShiftChoosesTheUpperCaseTableAndTabIsJudgedAsABlank) {
    StartView({{"問い", "A b"}}, 1);
    ASSERT_FALSE(HasFatalFailure());
    PressSpace();

    Type("a");
    EXPECT_EQ(Record().m_nMiss, 1);
    Type("A");
    EXPECT_EQ(View().Game().Typed(), "A");
    Press(23, Qt::Key_Tab);
    EXPECT_EQ(View().Game().Typed(), "A ");
    EXPECT_TRUE(View().hasFocus());
    Type("b");
    EXPECT_EQ(View().Game().Typed(), "A b");
}

TEST_F(ViewGameTest, EveryKeyGoesToTheFrameAfterTheJudging) {
    StartView({{"問い", "ab"}}, 1);
    ASSERT_FALSE(HasFatalFailure());

    Press(57, Qt::Key_N, Qt::ControlModifier);
    PressSpace();
    Type("a");

    ASSERT_EQ(m_frame->m_frameKeys.size(), 3u);
    EXPECT_EQ(m_frame->m_frameKeys[0].message, WM_KEYDOWN);
    EXPECT_EQ(m_frame->m_frameKeys[0].wParam, static_cast<std::uint32_t>('N'));
    EXPECT_EQ(m_frame->m_frameKeys[1].wParam, VK_SPACE);
    EXPECT_EQ(m_frame->m_frameKeys[2].wParam, static_cast<std::uint32_t>('A'));
    // By the time the frame saw the "a", the judging had taken it.
    EXPECT_EQ(View().Game().Typed(), "a");
}

TEST_F(ViewGameTest, IdleKeysOtherThanSpaceStartNothing) {
    StartView({{"問い", "ab"}}, 1);
    ASSERT_FALSE(HasFatalFailure());

    Type("ab");
    PressEnter();
    EXPECT_TRUE(m_frame->m_commands.empty());
    EXPECT_TRUE(m_calls.empty());

    PressSpace();
    EXPECT_EQ(m_frame->m_commands, std::vector<unsigned>{ID_TYPING_START});
    EXPECT_EQ(Record().m_bPlaying, 1);
    EXPECT_TRUE(View().Game().Typed().empty());
}

TEST_F(ViewGameTest, StartIsDisabledWhileAGameRuns) {
    StartView({{"問い", "ab"}}, 1);
    ASSERT_FALSE(HasFatalFailure());

    CCmdUI before(ID_TYPING_START);
    EXPECT_TRUE(View().OnCmdMsg(ID_TYPING_START, &before));
    EXPECT_TRUE(before.Enabled());
    PressSpace();
    CCmdUI during(ID_TYPING_START);
    EXPECT_TRUE(View().OnCmdMsg(ID_TYPING_START, &during));
    EXPECT_FALSE(during.Enabled());
    EXPECT_FALSE(View().OnCmdMsg(ID_TYPING_END, nullptr));
    CCmdUI other(ID_SETTING_QUESTION);
    EXPECT_FALSE(View().OnCmdMsg(ID_SETTING_QUESTION, &other));

    m_calls.clear();
    m_frame->SendCommand(ID_TYPING_START);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(Record().m_nAsked, 1);
}

TEST_F(ViewGameTest, MissingQuestionFileShowsTheWarningAndStaysIdle) {
    StartView({}, 1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QFile::remove(m_dir.filePath(QStringLiteral("q.txt"))));
    std::vector<std::pair<QString, unsigned>> boxes;
    SetMessageBoxHandler([&boxes](const QString& text, unsigned style) {
        boxes.emplace_back(text, style);
        return IDOK;
    });

    PressSpace();
    SetMessageBoxHandler({});

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, QStringLiteral("問題ファイル読み込み失敗"));
    EXPECT_EQ(boxes[0].second, MB_ICONWARNING);
    EXPECT_EQ(Record().m_bPlaying, 0);
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(ViewGameTest, ClockLineAppearsOnTheFirstTickWithTheFullCount) {
    StartView({{"問い", "ab"}}, 2);
    ASSERT_FALSE(HasFatalFailure());
    PressSpace();

    ASSERT_TRUE(QTest::qWaitFor([this] { return LastTextAt(QPoint(100, 200)).has_value(); }, 5000));
    const DrawCall first = *LastTextAt(QPoint(100, 200));
    EXPECT_EQ(first.text, QStringLiteral("経過時間 0.1") + QString(9, QLatin1Char(' ')) +
                              QStringLiteral("残り 2"));
    EXPECT_EQ(first.textColor, 0x00FFFFE1u);

    ASSERT_TRUE(QTest::qWaitFor([this] { return Record().m_fTime > 0.25f; }, 5000));
    EXPECT_TRUE(HasInk(QRect(100, 200, 200, 17), IsWhiteInk));
}

}  // namespace
