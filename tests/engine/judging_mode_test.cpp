#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/judging_options.h"
#include "engine/base/settings.h"
#include "tests/engine/support/game_fixture.h"

namespace {

using Calls = std::vector<std::string>;

class JudgingModeGame : public GameFixture {
  protected:
    // One pair, with the profile given by the test, and the first question on screen.
    void Start(const std::string& answer, const std::string& settings) {
        WriteQuestions("question\r\n" + answer + "\r\n");
        WriteSettings(settings);
        MakeGame(std::vector<std::uint32_t>{0});
        KeyDown(VK_SPACE);
        ASSERT_EQ(Record().m_bPlaying, 1);
        frontEnd.Clear();
    }

    void LayoutKey(std::uint32_t code, char layoutCharacter) {
        game->PreTranslateMessage({WM_KEYDOWN, code, layoutCharacter});
    }

    bool AnswerRedrawn() const {
        return std::any_of(frontEnd.calls.begin(), frontEnd.calls.end(),
                           [](const std::string& call) { return call.starts_with("DrawAnswer"); });
    }
};

struct StrictProfile {
    const char* name;
    const char* settings;
};

class StrictUnlessStoredAsOne : public JudgingModeGame,
                                public testing::WithParamInterface<StrictProfile> {};

TEST_P(StrictUnlessStoredAsOne, RefusesOtherSpellingsAndRedrawsNothing) {
    Start("shinbun", GetParam().settings);
    EXPECT_EQ(game->Mode(), JudgingMode::Strict);
    Type("sinbun");
    EXPECT_EQ(game->Typed(), "s");
    EXPECT_EQ(Record().m_nMiss, 5);
    EXPECT_FALSE(AnswerRedrawn());
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, StrictUnlessStoredAsOne,
    testing::Values(StrictProfile{"NoProfile", ""},
                    StrictProfile{"NoKey", "[OPTION]\r\nLAYOUT=1\r\n"},
                    StrictProfile{"Zero", "[OPTION]\r\nROMAJI=0\r\n"},
                    StrictProfile{"Two", "[OPTION]\r\nROMAJI=2\r\n"},
                    StrictProfile{"Word", "[OPTION]\r\nROMAJI=yes\r\n"},
                    StrictProfile{"OtherSection", "[QUESTION]\r\nROMAJI=1\r\n"}),
    [](const testing::TestParamInfo<StrictProfile>& info) { return std::string(info.param.name); });

TEST_F(JudgingModeGame, RomajiRedrawsTheAnswerLineAfterEachHit) {
    Start("shinbun", "[OPTION]\r\nROMAJI=1\r\n");
    EXPECT_EQ(game->Mode(), JudgingMode::Romaji);
    Type("sx");
    Type("i");
    EXPECT_EQ(frontEnd.calls, (Calls{"DrawTyped hit:s", "DrawAnswer shinbun", "DrawTyped miss:s",
                                     "Beep 100 100", "DrawTyped hit:si", "DrawAnswer sinbun"}));
    Type("nbun");
    KeyDown(VK_RETURN);
    EXPECT_EQ(Record().m_nAsked, 2) << "the other spelling completes the question";
    EXPECT_EQ(Record().m_nHit, 6);
    EXPECT_EQ(Record().m_nMiss, 1);
}

// An answer of one word of a megabyte starts and plays: each hit redraws the whole line.
TEST_F(JudgingModeGame, RomajiGameOnAMegabyteWordPlays) {
    std::string word;
    while (word.size() < (std::size_t{1} << 20)) {
        word += "kyouhashinbunwoyondekara";
    }
    Start(word, "[OPTION]\r\nROMAJI=1\r\n");
    Type("kixyouhasi");
    EXPECT_EQ(Record().m_nHit, 10);
    EXPECT_EQ(Record().m_nMiss, 0);
    ASSERT_FALSE(frontEnd.calls.empty());
    const std::string& last = frontEnd.calls.back();
    EXPECT_EQ(last.substr(0, 32), "DrawAnswer kixyouhasinbunwoyonde");
    EXPECT_EQ(last.size(), std::string("DrawAnswer ").size() + word.size() + 1);
}

TEST_F(JudgingModeGame, RunningGameKeepsItsModeUntilTheNextStart) {
    WriteQuestions("question\r\nshinbun\r\n");
    WriteSettings("[QUESTION]\r\nMAX_Q=1\r\n");
    MakeGame(std::vector<std::uint32_t>{0});
    KeyDown(VK_SPACE);
    ASSERT_TRUE(WriteRomajiOption(paths.settings, true));
    Type("sinbun");
    EXPECT_EQ(game->Typed(), "s") << "the running game stays strict";
    Type("hinbun");
    KeyDown(VK_RETURN);
    ASSERT_EQ(Record().m_bPlaying, 0);
    KeyDown(VK_SPACE);
    EXPECT_EQ(game->Mode(), JudgingMode::Romaji);
    Type("sinbun");
    EXPECT_EQ(game->Typed(), "sinbun");
}

// A ranked game judged with alternative spellings ranks in its own section only.
TEST_F(JudgingModeGame, RankedRomajiGameHasItsOwnTopFive) {
    Start("ka", "[OPTION]\r\nROMAJI=1\r\n");
    for (int question = 0; question < 20; ++question) {
        Ticks(10);
        Type("ca");
        KeyDown(VK_RETURN);
    }
    ASSERT_EQ(Record().m_bPlaying, 0);
    ASSERT_EQ(frontEnd.results.size(), 1u);
    ASSERT_EQ(frontEnd.rankings.size(), 1u);
    // Twenty questions without a miss beat the lowest default, 0.
    const std::int32_t total = frontEnd.results[0].nTotal;
    const std::array<std::int32_t, 5> romaji = ReadScores(paths.settings, kRomajiScoreSection);
    EXPECT_EQ(romaji[static_cast<std::size_t>(frontEnd.rankings[0].place)], total);
    EXPECT_EQ(std::count(romaji.begin(), romaji.end(), 0), 0);
    EXPECT_EQ(ReadBytes(paths.settings).find("[SCORE]"), std::string::npos);
    EXPECT_EQ(ReadScores(paths.settings), kDefaultScores);
}

TEST_F(JudgingModeGame, LayoutCharacterTypesWhenTheOptionIsOn) {
    Start("@[", "[OPTION]\r\nLAYOUT=1\r\n");
    LayoutKey('2', '@');
    LayoutKey(219, '\0');
    EXPECT_EQ(game->Typed(), "@[") << "a key without a layout character is judged by the tables";
}

TEST_F(JudgingModeGame, LayoutCharacterIgnoredWhenTheOptionIsOff) {
    Start("@", "");
    LayoutKey('2', '@');
    EXPECT_EQ(game->Typed(), "");
    LayoutKey(192, '\t');
    EXPECT_EQ(game->Typed(), "@");
}

TEST_F(JudgingModeGame, LayoutCombinesWithRomaji) {
    Start("ka-do", "[OPTION]\r\nROMAJI=1\r\nLAYOUT=1\r\n");
    for (const char c : std::string("ca-do")) {
        LayoutKey(VK_SPACE, c);
    }
    EXPECT_EQ(game->Typed(), "ca-do");
}

TEST(JudgingOptionsFile, WritesOneKeyAndKeepsTheRest) {
    TempFolder folder;
    const std::filesystem::path settings = folder / "info.ini";
    WriteBytes(settings, "; mine\r\n[SCORE]\r\nNO1=5\r\n");
    ASSERT_TRUE(WriteRomajiOption(settings, true));
    ASSERT_TRUE(WriteLayoutOption(settings, true));
    ASSERT_TRUE(WriteLayoutOption(settings, false));
    EXPECT_EQ(ReadBytes(settings),
              "; mine\r\n[SCORE]\r\nNO1=5\r\n[OPTION]\r\nROMAJI=1\r\nLAYOUT=0\r\n");
    const JudgingOptions options = ReadJudgingOptions(settings);
    EXPECT_EQ(options.mode, JudgingMode::Romaji);
    EXPECT_FALSE(options.bLayout);
}

}  // namespace
