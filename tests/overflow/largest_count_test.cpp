// The largest count of questions that info.ini can hold is played to its end like any other:
// the record keeps the count, and the next game starts with it in full. A count that went one
// above the largest on the way would wrap back unseen in an ordinary build, so the engine here
// is built with the undefined-behaviour sanitizer, which stops at it; two thousand million
// questions against a front end that only counts take under a minute there.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/base/key_message.h"
#include "engine/game/typing_game.h"
#include "tests/support/silent_front_end.h"
#include "tests/support/temp_folder.h"

namespace {

class EndCountingFrontEnd : public SilentFrontEnd {
  public:
    void ShowResult(const ScoreSheet& sheet) override {
        ++results;
        questions = sheet.nQuestions;
    }
    void SendStartCommand() override { game->OnTypingStart(); }

    CTypingGame* game = nullptr;
    int results = 0;
    std::int32_t questions = 0;
};

TEST(LargestCount, GameOfTheLargestCountEndsWithTheCountKept) {
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    TempFolder folder;
    // An empty answer line: Enter alone completes each question.
    WriteBytes(folder / "q.txt", "q\r\n\r\n");
    WriteBytes(folder / "info.ini", "[QUESTION]\r\nMAX_Q=2147483647\r\n");
    EndCountingFrontEnd frontEnd;
    CTypingGame game(frontEnd, [] { return 0u; }, {folder / "q.txt", folder / "info.ini"});
    frontEnd.game = &game;
    ASSERT_EQ(game.Record().m_nMaxQ, kLargest);

    game.PreTranslateMessage({WM_KEYDOWN, VK_SPACE});
    ASSERT_EQ(game.Record().m_nRemain, kLargest);
    // The last question's Enter goes through the judging; the ones before it only bring the
    // next question, which is all an Enter on an empty answer line does besides counting down.
    while (game.Record().m_nAsked < kLargest) {
        game.NextQuestion();
    }
    game.PreTranslateMessage({WM_KEYDOWN, VK_RETURN});
    ASSERT_EQ(game.Record().m_bPlaying, 0);
    EXPECT_EQ(frontEnd.results, 1);
    EXPECT_EQ(frontEnd.questions, kLargest);
    EXPECT_EQ(game.Record().m_nMaxQ, kLargest);
    EXPECT_EQ(game.Record().m_nAsked, kLargest);
    EXPECT_EQ(game.Record().m_nRemain, kLargest);

    game.PreTranslateMessage({WM_KEYDOWN, VK_SPACE});
    EXPECT_EQ(game.Record().m_nAsked, 1);
    EXPECT_EQ(game.Record().m_nRemain, kLargest);
}

}  // namespace
