// What a key did and how a game ended, as the game tells its caller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/support/game_fixture.h"

namespace {

class GameOutcomes : public GameFixture {
  protected:
    KeyOutcome Key(std::uint32_t code) { return game->PreTranslateMessage({WM_KEYDOWN, code}); }
};

TEST_F(GameOutcomes, EachKeyOfAGameSaysWhatItDid) {
    WriteQuestions("q\r\nab\r\n");
    WriteSettings("[QUESTION]\r\nMAX_Q=2\r\n");
    MakeGame(std::vector<std::uint32_t>{0});
    const std::vector<std::pair<std::uint32_t, KeyOutcome>> keys = {
        {'A', KeyOutcome::Ignored},
        {VK_SPACE, KeyOutcome::Start},
        {VK_SHIFT, KeyOutcome::Ignored},
        {'B', KeyOutcome::Miss},
        {'A', KeyOutcome::Hit},
        {VK_RETURN, KeyOutcome::Miss},
        {'B', KeyOutcome::Hit},
        {VK_RETURN, KeyOutcome::Answered},
        {'A', KeyOutcome::Hit},
        {'B', KeyOutcome::Hit},
        {VK_RETURN, KeyOutcome::Finished},
        {VK_RETURN, KeyOutcome::Ignored}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(Key(keys[i].first), keys[i].second) << "key " << i;
    }
    EXPECT_EQ(Record().m_bPlaying, 0);
}

struct EndCase {
    const char* name;
    const char* settings;
    bool practice;
    GameOutcome outcome;
    std::size_t rankingsDrawn;
};

class GameEnd : public GameOutcomes, public testing::WithParamInterface<EndCase> {};

TEST_P(GameEnd, EndsRankedOnlyAtTheRankedLengthOfAFreeGame) {
    const EndCase& c = GetParam();
    WriteQuestions("q\r\na\r\n");
    WriteSettings(c.settings);
    MakeGame(std::vector<std::uint32_t>{0});
    EXPECT_EQ(game->LastOutcome(), GameOutcome::Unranked) << "before any game";
    if (c.practice) {
        game->OnPracticeStart("a");
    } else {
        KeyDown(VK_SPACE);
    }
    while (Record().m_bPlaying != 0) {
        Type("a");
        KeyDown(VK_RETURN);
    }
    EXPECT_EQ(game->LastOutcome(), c.outcome);
    EXPECT_EQ(frontEnd.rankings.size(), c.rankingsDrawn);
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameEnd,
    testing::Values(EndCase{"RankedLength", "", false, GameOutcome::Ranked, 1},
                    EndCase{"OtherLength", "[QUESTION]\r\nMAX_Q=3\r\n", false,
                            GameOutcome::Unranked, 0},
                    EndCase{"PracticeOfRankedLength", "", true, GameOutcome::Unranked, 0}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
