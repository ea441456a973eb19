#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/engine/support/game_fixture.h"
#include "tests/support/blocking_fifo.h"

namespace {

using Calls = std::vector<std::string>;

class GameStart : public GameFixture {};

TEST_F(GameStart, SpaceWhileIdleStartsAGameAndIsNotJudged) {
    WriteQuestions("東京\r\ntoukyou\r\n");
    MakeGame(std::vector<std::uint32_t>{0});
    KeyDown(VK_SPACE);
    EXPECT_EQ(frontEnd.calls,
              (Calls{"SendStartCommand", "DrawTransition", "DrawQuestion", "SetClockTimer"}));
    EXPECT_EQ(frontEnd.questionsShown, (Calls{"0:東京"}));
    EXPECT_EQ(Record().m_bPlaying, 1);
    EXPECT_EQ(Record().m_nAsked, 1);
    EXPECT_EQ(Record().m_nRemain, 20);
    EXPECT_EQ(Record().m_nHit + Record().m_nMiss, 0);
    EXPECT_EQ(game->AnswerLine(), "toukyou");
    EXPECT_FALSE(game->OnUpdateTypingStart());
}

TEST_F(GameStart, OtherKeysWhileIdleDoNothing) {
    WriteQuestions("q\r\na\r\n");
    MakeGame(std::vector<std::uint32_t>{0});
    for (const std::uint32_t key : {std::uint32_t{'A'}, VK_RETURN, VK_SHIFT, VK_ESCAPE}) {
        KeyDown(key);
    }
    game->PreTranslateMessage({WM_KEYUP, VK_SPACE});
    EXPECT_TRUE(frontEnd.calls.empty());
    EXPECT_TRUE(game->OnUpdateTypingStart());
}

TEST_F(GameStart, StartDuringAGameDoesNothing) {
    WriteQuestions("q\r\na\r\n");
    MakeGame(std::vector<std::uint32_t>{0});
    game->OnTypingStart();
    KeyDown('A');
    frontEnd.Clear();
    game->OnTypingStart();
    EXPECT_TRUE(frontEnd.calls.empty());
    EXPECT_EQ(Record().m_nAsked, 1);
    EXPECT_EQ(game->Typed(), "a");
}

struct FailedStartCase {
    const char* name;
    const char* questions;  // nullptr: no file; "/": a folder in its place; "|": a FIFO
};

class FailedStart : public GameFixture, public testing::WithParamInterface<FailedStartCase> {};

// Anything short of one whole pair is reported like a file that cannot be read, and leaves
// the game idle with every counter as it was.
TEST_P(FailedStart, ShowsTheMessageAndStaysIdle) {
    const FailedStartCase& c = GetParam();
    std::optional<BlockingFifo> fifo;
    if (c.questions != nullptr && std::string(c.questions) == "/") {
        std::filesystem::create_directory(paths.questions);
    } else if (c.questions != nullptr && std::string(c.questions) == "|") {
        fifo.emplace(paths.questions);
    } else if (c.questions != nullptr) {
        WriteQuestions(c.questions);
    }
    MakeGame(std::vector<std::uint32_t>{0});
    KeyDown(VK_SPACE);
    EXPECT_EQ(frontEnd.calls,
              (Calls{"SendStartCommand", "ShowMessageBox 問題ファイル読み込み失敗 48"}));
    EXPECT_EQ(Record().m_bPlaying, 0);
    EXPECT_EQ(Record().m_nLines, 0);
    EXPECT_TRUE(Record().m_pszLines.empty());
    EXPECT_EQ(Record().m_nRemain, 20);
    EXPECT_EQ(Record().m_nAsked, 0);
    EXPECT_TRUE(game->OnUpdateTypingStart());
}

INSTANTIATE_TEST_SUITE_P(Files, FailedStart,
                         testing::Values(FailedStartCase{"Missing", nullptr},
                                         FailedStartCase{"Empty", ""},
                                         FailedStartCase{"OneLine", "only a question\r\n"},
                                         FailedStartCase{"ReadError", "/"},
                                         FailedStartCase{"Fifo", "|"},
                                         // No key types these answers: a full-width letter,
                                         // kana in code page 932 and in UTF-8, a tab, DEL.
                                         FailedStartCase{"NoTypeablePair",
                                                         "a\r\n\x82\x60\r\n"
                                                         "b\r\n\x82\xa9\r\n"
                                                         "c\r\nかな\r\n"
                                                         "d\r\nx\ty\r\n"
                                                         "e\r\nz\x7f\r\n"
                                                         "typeable but unpaired\r\n"}),
                         [](const testing::TestParamInfo<FailedStartCase>& info) {
                             return std::string(info.param.name);
                         });

struct MaxQCase {
    const char* name;
    const char* settings;  // nullptr: no file
    std::int32_t maxQ;
};

class MaxQuestions : public GameFixture, public testing::WithParamInterface<MaxQCase> {};

TEST_P(MaxQuestions, IsReadWhenTheGameIsMade) {
    const MaxQCase& c = GetParam();
    if (c.settings != nullptr) {
        WriteSettings(c.settings);
    }
    MakeGame(std::vector<std::uint32_t>{0});
    EXPECT_EQ(Record().m_nMaxQ, c.maxQ);
    EXPECT_EQ(Record().m_nRemain, c.maxQ);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MaxQuestions,
    testing::Values(MaxQCase{"NoFile", nullptr, 20}, MaxQCase{"Three", "[QUESTION]\nMAX_Q=3\n", 3},
                    MaxQCase{"HandEdited", "[question]\r\n max_q = 7abc\r\n", 7},
                    // A count below one would never end a game.
                    MaxQCase{"ZeroIsDefault", "[QUESTION]\nMAX_Q=0\n", 20},
                    MaxQCase{"NegativeIsDefault", "[QUESTION]\nMAX_Q=-4\n", 20}),
    [](const testing::TestParamInfo<MaxQCase>& info) { return std::string(info.param.name); });

struct PickCase {
    const char* name;
    std::size_t lines;
    std::vector<std::uint32_t> random;
    Calls shown;
    std::int32_t loaded;
};

class QuestionPick : public GameFixture, public testing::WithParamInterface<PickCase> {};

// Each question is answered at once, so every pick of the row is seen.
TEST_P(QuestionPick, LandsOnAQuestionLineOfACompletePair) {
    const PickCase& c = GetParam();
    std::string bytes;
    for (std::size_t i = 0; i < c.lines; ++i) {
        bytes += i % 2 == 0 ? 'q' : 'a';
        bytes += std::to_string(i);
        bytes += "\r\n";
    }
    WriteQuestions(bytes);
    WriteSettings("[QUESTION]\nMAX_Q=" + std::to_string(c.shown.size()) + "\n");
    MakeGame(c.random);
    KeyDown(VK_SPACE);
    EXPECT_EQ(Record().m_nLines, c.loaded);
    while (Record().m_bPlaying != 0) {
        Type(game->AnswerLine());
        KeyDown(VK_RETURN);
    }
    EXPECT_EQ(frontEnd.questionsShown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Files, QuestionPick,
    testing::Values(
        PickCase{"OddValuesTakeTheirPair",
                 6,
                 {0, 1, 2, 3, 5, 7},
                 {"0:q0", "0:q0", "2:q2", "2:q2", "4:q4", "0:q0"},
                 6},
        // The unpaired fifth line is never picked, whatever the generator gives.
        PickCase{"UnpairedLastLineNeverPicked", 5, {4, 9, 2}, {"0:q0", "0:q0", "2:q2"}, 5},
        PickCase{"TwoLinesAlwaysThatPair", 2, {0, 7, 1000}, {"0:q0", "0:q0", "0:q0"}, 2},
        // A file past the capacity: only the first thousand lines are in play.
        PickCase{"OnlyTheFirstThousandLines", 1002, {1000, 1999}, {"0:q0", "998:q998"}, 1000}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

TEST_F(GameStart, NextQuestionBetweenGamesDoesNothing) {
    WriteQuestions("q\r\na\r\n");
    WriteSettings("[QUESTION]\nMAX_Q=1\n");
    MakeGame(std::vector<std::uint32_t>{0});
    game->NextQuestion();
    KeyDown(VK_SPACE);
    KeyDown('A');
    KeyDown(VK_RETURN);
    frontEnd.Clear();
    game->NextQuestion();
    EXPECT_TRUE(frontEnd.calls.empty());
    EXPECT_EQ(Record().m_nRemain, 1);
}

TEST_F(GameStart, ClockCountsOnlyDuringAGame) {
    WriteQuestions("q\r\na\r\n");
    MakeGame(std::vector<std::uint32_t>{0});
    Ticks(3);
    EXPECT_EQ(Record().m_fTime, 0.0f);
    EXPECT_TRUE(frontEnd.calls.empty());
    KeyDown(VK_SPACE);
    frontEnd.Clear();
    Ticks(1);
    EXPECT_EQ(Record().m_fTime, 0.1f);
    EXPECT_EQ(frontEnd.calls, (Calls{"DrawClock"}));
}

}  // namespace
