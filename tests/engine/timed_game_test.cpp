// A game played from a timed lesson: it ends when its time runs out, in the middle of a question
// too, with what was typed of that question counted; its clock waits for the first key; it asks
// the pairs in file order over and over; it is held to no pass line and no ranking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lessons/lesson_option.h"
#include "engine/timed/exam_grade.h"
#include "engine/timed/kpm_score.h"
#include "tests/engine/support/game_fixture.h"

namespace {

// Random order in the header, which a timed lesson does not follow.
constexpr const char* kFiveSeconds =
    "# title: 五秒\n# time: 5\n# score: kpm\n# order: random\n# kpm: 1\n# accuracy: 1\n"
    "fj\nfj\ndk\ndk\nsl\nsl\n";

class TimedGame : public GameFixture {
  protected:
    void SetUp() override {
        paths.lessons = folder / "installed";
        WriteLesson(kFiveSeconds);
        WriteQuestions("東京\ntoukyou\n");
        WriteSettings("[OPTION]\r\nLESSON=lessons/timed.txt\r\n");
        MakeGame(std::vector<std::uint32_t>{1});
    }

    void WriteLesson(std::string_view text) {
        std::filesystem::create_directories(folder / "lessons");
        WriteBytes(folder / "lessons" / "timed.txt", text);
    }

    void Answer() {
        Type(game->AnswerLine());
        KeyDown(VK_RETURN);
    }

    const FinishedGame& Finished() const { return sink.games.at(0); }
};

TEST_F(TimedGame, EndsOnTimeInTheMiddleOfAQuestionWithItsTypedPartCounted) {
    KeyDown(VK_SPACE);
    ASSERT_TRUE(game->IsTimed());
    Answer();
    Ticks(20);
    // Half of "dk", then a miss.
    Type("dq");
    Ticks(29);
    ASSERT_EQ(Record().m_bPlaying, 1) << "4.9 seconds in";
    EXPECT_DOUBLE_EQ(game->SecondsLeft(), 0.1);
    Ticks(1);
    ASSERT_EQ(Record().m_bPlaying, 0) << "ended at 5 seconds, in the middle of the question";
    ASSERT_EQ(sink.games.size(), 1u);
    // f j d: three hits (Enter is no hit); q: one miss.
    EXPECT_EQ(Finished().hits, 3);
    EXPECT_EQ(Finished().misses, 1);
    EXPECT_FLOAT_EQ(Finished().seconds, 5.0f);
    EXPECT_EQ(Finished().questions, 1) << "the cut question was not answered";
    EXPECT_EQ(Finished().questionTimes.size(), 1u);
    EXPECT_EQ(Finished().lesson, "lessons/timed.txt");
    EXPECT_EQ(Finished().grade, 0);
    TimedResult expected;
    expected.timeLimit = 5;
    expected.scoring = TimedScoring::Kpm;
    expected.score = KpmScore(3, 1, 5.0);
    EXPECT_EQ(Finished().timed, expected);
    EXPECT_EQ(Finished().timed.score, 20.0) << "48 keys a minute times 0.75 cubed, cut";
    ASSERT_EQ(frontEnd.timedResults.size(), 1u);
    EXPECT_EQ(frontEnd.timedResults[0], expected);
    EXPECT_EQ(frontEnd.results[0].nTyped, 4);
    EXPECT_EQ(std::count(frontEnd.calls.begin(), frontEnd.calls.end(), "ShowResult"), 0)
        << "the timed sheet in place of the usual one";
}

TEST_F(TimedGame, ClockStartsAtTheFirstKeyAndCountsDown) {
    KeyDown(VK_SPACE);
    EXPECT_EQ(frontEnd.calls.back(), "DrawClock") << "the whole time shown before the first key";
    Ticks(100);
    EXPECT_EQ(Record().m_bPlaying, 1) << "no key yet, so no time has passed";
    EXPECT_EQ(Record().m_fTime, 0.0f);
    EXPECT_DOUBLE_EQ(game->SecondsLeft(), 5.0);
    EXPECT_TRUE(game->ClockStopsForOtherWindows()) << "a menu or a dialog stops it";
    KeyDown('F');
    Ticks(7);
    EXPECT_DOUBLE_EQ(game->SecondsLeft(), 4.3);
    Ticks(43);
    EXPECT_EQ(Record().m_bPlaying, 0);
    EXPECT_FALSE(game->IsTimed()) << "between games";
}

TEST_F(TimedGame, AsksThePairsInFileOrderAndStartsOver) {
    KeyDown(VK_SPACE);
    for (int question = 0; question < 5; ++question) {
        Answer();
    }
    EXPECT_EQ(frontEnd.questionsShown,
              (std::vector<std::string>{"0:fj", "2:dk", "4:sl", "0:fj", "2:dk", "4:sl"}));
    Ticks(50);
    EXPECT_EQ(Finished().questions, 5);
}

TEST_F(TimedGame, HasNoPassLineAndNoRanking) {
    // Twenty questions answered, the ranked length, and every lesson target reached.
    KeyDown(VK_SPACE);
    for (int question = 0; question < 20; ++question) {
        Answer();
    }
    Ticks(50);
    EXPECT_EQ(Finished().questions, 20);
    EXPECT_TRUE(frontEnd.lessonResults.empty());
    EXPECT_TRUE(frontEnd.rankings.empty());
    EXPECT_EQ(game->LastOutcome(), GameOutcome::Unranked);
    EXPECT_EQ(ReadBytes(paths.settings).find("[SCORE"), std::string::npos);
    EXPECT_EQ(ReadCurrentLesson(paths.settings), "lessons/timed.txt") << "played again on Space";
}

TEST_F(TimedGame, ExamCountsTheWrittenCharactersAndTheShareOfTheCutQuestion) {
    // 今日は晴れ。 is six characters, 明日も晴れ。 six more.
    WriteLesson(
        "# time: 5\n# score: exam\n今日は晴れ。\nkyouhahare.\n明日も晴れ。\nasitamohare.\n");
    KeyDown(VK_SPACE);
    Answer();
    // Half of asitamohare.: three of its six characters.
    Type("asitamq");
    Ticks(50);
    const TimedResult& timed = Finished().timed;
    EXPECT_EQ(timed.scoring, TimedScoring::Exam);
    EXPECT_EQ(timed.characters, 9);
    EXPECT_EQ(timed.deduction, 1);
    EXPECT_EQ(timed.score, 8.0) << "nine characters less one miss";
    EXPECT_EQ(timed.grade, kNoExamGrade);
}

TEST_F(TimedGame, UntimedGameAfterATimedOneKeepsNoTimedResult) {
    KeyDown(VK_SPACE);
    Answer();
    Ticks(50);
    WriteSettings("[OPTION]\r\nLESSON=\r\n");
    KeyDown(VK_SPACE);
    ASSERT_FALSE(game->IsTimed());
    for (int question = 0; question < kDefaultMaxQ && Record().m_bPlaying != 0; ++question) {
        Answer();
    }
    ASSERT_EQ(sink.games.size(), 2u);
    EXPECT_EQ(sink.games[1].timed, TimedResult{});
}

TEST_F(TimedGame, KanaInputEndsOnTimeToo) {
    WriteLesson("# time: 2\nかさ\nkasa\n");
    WriteSettings("[OPTION]\r\nLESSON=lessons/timed.txt\r\nKANA=1\r\n");
    KeyDown(VK_SPACE);
    ASSERT_TRUE(game->IsTimed());
    KeyDown('T');
    Ticks(20);
    EXPECT_EQ(Record().m_bPlaying, 0);
    EXPECT_EQ(Finished().timed.timeLimit, 2);
}

}  // namespace
