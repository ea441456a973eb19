#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/base/question_file.h"
#include "engine/base/settings.h"
#include "tests/engine/support/game_fixture.h"

namespace {

using Calls = std::vector<std::string>;

constexpr const char* kTwoPairs =
    "東京駅\r\ntoukyou eki\r\n今日は晴れです。\r\nkyou ha hare desu.\r\n";

class GameFlow : public GameFixture {
  protected:
    // The calls that shape a game, without the per-key and per-tick drawing.
    Calls FlowCalls() const {
        Calls flow;
        std::copy_if(frontEnd.calls.begin(), frontEnd.calls.end(), std::back_inserter(flow),
                     [](const std::string& call) {
                         return !call.starts_with("DrawTyped") && call != "DrawClock" &&
                                !call.starts_with("Beep");
                     });
        return flow;
    }

    void ExpectIdleBetweenGames(std::int32_t maxQ) {
        EXPECT_EQ(Record().m_bPlaying, 0);
        EXPECT_EQ(Record().m_nRemain, maxQ);
        EXPECT_EQ(Record().m_nAsked, maxQ);
        EXPECT_EQ(Record().m_nHit, 0);
        EXPECT_EQ(Record().m_nMiss, 0);
        EXPECT_EQ(Record().m_fTime, 0.0f);
        EXPECT_EQ(Record().m_nIndex, 0);
        EXPECT_EQ(Record().m_nLines, 0);
        EXPECT_TRUE(Record().m_pszLines.empty());
        EXPECT_EQ(Record().m_pszLines.capacity(), 0u) << "the lines are released";
        EXPECT_EQ(game->Typed(), "");
    }
};

TEST_F(GameFlow, UnrankedGameOfThreeQuestions) {
    WriteQuestions(kTwoPairs);
    const std::string settings = "[QUESTION]\r\nMAX_Q=3\r\n";
    WriteSettings(settings);
    MakeGame(std::vector<std::uint32_t>{1, 2, 3});

    KeyDown(VK_SPACE);
    EXPECT_EQ(Record().m_nAsked, 1);
    EXPECT_EQ(Record().m_nRemain, 3);
    Ticks(12);
    KeyDown('X');
    Type("toukyou eki");
    KeyDown(VK_RETURN);
    Ticks(8);
    Type("kyou ha hare desu.");
    KeyDown(VK_RETURN);
    EXPECT_EQ(Record().m_nAsked, 3);
    EXPECT_EQ(Record().m_nRemain, 1);
    Type("kyou ha hare desu.");
    KeyDown(VK_RETURN);

    EXPECT_EQ(FlowCalls(),
              (Calls{"SendStartCommand", "DrawTransition", "DrawQuestion", "SetClockTimer",
                     "DrawTransition", "DrawQuestion", "DrawTransition", "DrawQuestion",
                     "DrawTransition", "ShowResult", "KillClockTimer"}));
    EXPECT_EQ(frontEnd.questionsShown,
              (Calls{"0:東京駅", "2:今日は晴れです。", "2:今日は晴れです。"}));
    ASSERT_EQ(frontEnd.results.size(), 1u);
    const ScoreSheet& sheet = frontEnd.results[0];
    EXPECT_EQ(sheet.nQuestions, 3);
    EXPECT_EQ(sheet.nTyped, 11 + 18 + 18 + 1);
    EXPECT_EQ(sheet.nMiss, 1);
    EXPECT_EQ(sheet.fTime, 2.0000002f);
    EXPECT_FALSE(sheet.bRanked);
    EXPECT_TRUE(frontEnd.rankings.empty());
    EXPECT_EQ(ReadBytes(paths.settings), settings) << "an unranked game stores nothing";
    ExpectIdleBetweenGames(3);

    // A tick already queued when the game ended counts for nothing.
    frontEnd.Clear();
    Ticks(1);
    EXPECT_TRUE(frontEnd.calls.empty());
    EXPECT_EQ(Record().m_fTime, 0.0f);
}

// A fixed seed and a scripted key sequence give a known game; these figures change only when
// the rules do.
TEST_F(GameFlow, RankedGameReplaysToAKnownScoreAndEntersTheRanking) {
    WriteQuestions(std::string(kTwoPairs) + "数字\r\n2026 - 12.\r\n");
    MakeGame(
        [engine = std::minstd_rand(7)]() mutable { return static_cast<std::uint32_t>(engine()); });
    KeyDown(VK_SPACE);
    for (int question = 0; question < 20; ++question) {
        Ticks(25);
        if (question % 4 == 0) {
            KeyDown('Q');
        }
        Type(game->AnswerLine());
        KeyDown(VK_RETURN);
    }
    const Calls flow = FlowCalls();
    ASSERT_GE(flow.size(), 4u);
    EXPECT_EQ((Calls(flow.end() - 4, flow.end())),
              (Calls{"DrawTransition", "ShowResult", "DrawRanking", "KillClockTimer"}));
    ASSERT_EQ(frontEnd.results.size(), 1u);
    const ScoreSheet& sheet = frontEnd.results[0];
    EXPECT_EQ(sheet.nMiss, 5);
    EXPECT_EQ(sheet.nTyped, 5 + 256);
    EXPECT_EQ(sheet.fTime, 49.9998093f);
    EXPECT_EQ(sheet.nTotal, 5742);
    EXPECT_EQ(sheet.nGrade, 2);
    std::string picks;
    for (const std::string& shown : frontEnd.questionsShown) {
        picks += shown.substr(0, shown.find(':'));
    }
    EXPECT_EQ(picks, "00200422400244404202");
    ASSERT_EQ(frontEnd.rankings.size(), 1u);
    EXPECT_EQ(frontEnd.rankings[0].place, 3);
    EXPECT_EQ(ReadScores(paths.settings),
              (std::array<std::int32_t, 5>{10000, 8000, 7000, sheet.nTotal, 5000}));
    ExpectIdleBetweenGames(20);
}

TEST_F(GameFlow, NextGameRereadsTheQuestionsWithAFullCountAndAFreshClock) {
    WriteQuestions("q\r\na\r\n");
    WriteSettings("[QUESTION]\nMAX_Q=1\n");
    MakeGame(std::vector<std::uint32_t>{0, 2});
    KeyDown(VK_SPACE);
    Ticks(4);
    Type("a");
    KeyDown(VK_RETURN);
    ExpectIdleBetweenGames(1);

    ASSERT_TRUE(AppendQuestionPair(paths.questions, "new", "b").written);
    KeyDown(VK_SPACE);
    EXPECT_EQ(frontEnd.questionsShown.back(), "2:new");
    EXPECT_EQ(Record().m_nRemain, 1);
    Ticks(1);
    EXPECT_EQ(Record().m_fTime, 0.1f);
}

}  // namespace
