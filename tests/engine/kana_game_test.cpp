#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/base/judging_options.h"
#include "engine/base/settings.h"
#include "tests/engine/support/game_fixture.h"
#include "tests/engine/support/kana_key_names.h"

namespace {

constexpr const char* kKanaOn = "[OPTION]\r\nKANA=1\r\n";

class KanaGame : public GameFixture {
  protected:
    void Start(const std::string& questions, const std::string& settings,
               std::vector<std::uint32_t> random = {0}) {
        WriteQuestions(questions);
        WriteSettings(settings);
        MakeGame(std::move(random));
        KeyDown(VK_SPACE);
    }

    void Keys(std::string_view names) {
        for (const PhysicalKeystroke& key : KanaKeysNamed(names)) {
            KeyDown(key.virtualKey, key.shift);
        }
    }

    std::int32_t DueCount(std::uint32_t virtualKey, bool shift) const {
        const auto stroke = static_cast<unsigned char>(KanaKeystroke(virtualKey, shift));
        return sink.games.back().keys.due[stroke];
    }
};

TEST_F(KanaGame, TypesTheKanaLineByKeyAndShowsTheKanaTyped) {
    Start("question\r\nkyou ha gakkou.\r\n", kKanaOn);
    ASSERT_EQ(Record().m_bPlaying, 1);
    EXPECT_EQ(game->Mode(), JudgingMode::Kana);
    ASSERT_TRUE(game->Judge().TypesKana());
    EXPECT_EQ(game->Judge().Spelling(), "きょうはがっこう。");
    frontEnd.Clear();
    Keys("G +9 4 F T");
    EXPECT_EQ(frontEnd.lastTyped, "きょうはか");
    Keys("+Z");
    EXPECT_TRUE(frontEnd.lastMiss) << "the mark is due";
    EXPECT_EQ(frontEnd.lastTyped, "きょうはか");
    Keys("@");
    EXPECT_EQ(game->Typed(), "きょうはが");
    KeyDown(VK_RETURN);
    EXPECT_EQ(Record().m_nAsked, 1) << "Enter before the line is whole is a miss";
    Keys("+Z B 4 +.");
    KeyDown(VK_RETURN);
    EXPECT_EQ(Record().m_nAsked, 2);
    EXPECT_EQ(Record().m_nHit, 10);
    EXPECT_EQ(Record().m_nMiss, 2);
    EXPECT_EQ(std::count(frontEnd.calls.begin(), frontEnd.calls.end(), "Beep 100 100"), 2);
    EXPECT_TRUE(
        std::none_of(frontEnd.calls.begin(), frontEnd.calls.end(),
                     [](const std::string& call) { return call.starts_with("DrawAnswer"); }));
}

// A kana typist types the particle as it is written, whatever the romaji says.
TEST_F(KanaGame, TypesTheQuestionsOwnParticle) {
    Start("\x8d\xa1\x93\xfa\x82\xcd\r\nkyou wa\r\n", kKanaOn);
    ASSERT_TRUE(game->Judge().TypesKana());
    EXPECT_EQ(game->Judge().Spelling(), "きょうは");
    Keys("G +9 4 F");
    KeyDown(VK_RETURN);
    EXPECT_EQ(Record().m_nAsked, 2);
    EXPECT_EQ(Record().m_nMiss, 0);
}

// Kana input sets the two other options aside without changing them.
TEST_F(KanaGame, OverridesTheOtherJudgingOptionsAndKeepsThem) {
    Start("question\r\nka\r\n", "[OPTION]\r\nROMAJI=1\r\nLAYOUT=1\r\nKANA=1\r\n");
    EXPECT_EQ(game->Mode(), JudgingMode::Kana);
    game->PreTranslateMessage({WM_KEYDOWN, 'K', 't'});
    EXPECT_EQ(game->Typed(), "") << "the layout's character is not judged";
    game->PreTranslateMessage({WM_KEYDOWN, 'T', 'k'});
    EXPECT_EQ(game->Typed(), "か");
    const JudgingOptions stored = ReadJudgingOptions(paths.settings);
    EXPECT_EQ(stored.mode, JudgingMode::Romaji);
    EXPECT_TRUE(stored.bLayout);
}

TEST_F(KanaGame, RankedGameHasItsOwnTopFive) {
    Start("question\r\nga\r\n", kKanaOn);
    for (int question = 0; question < 20; ++question) {
        Ticks(10);
        Keys("T @");
        KeyDown(VK_RETURN);
    }
    ASSERT_EQ(Record().m_bPlaying, 0);
    ASSERT_EQ(frontEnd.results.size(), 1u);
    ASSERT_EQ(frontEnd.rankings.size(), 1u);
    EXPECT_EQ(frontEnd.results[0].nTyped, 40) << "keystrokes count, not kana";
    const std::int32_t total = frontEnd.results[0].nTotal;
    const std::array<std::int32_t, 5> kana = ReadScores(paths.settings, kKanaScoreSection);
    EXPECT_EQ(kana[static_cast<std::size_t>(frontEnd.rankings[0].place)], total);
    EXPECT_EQ(frontEnd.rankings[0].scores[frontEnd.rankings[0].place], total);
    const std::string settings = ReadBytes(paths.settings);
    EXPECT_EQ(settings.find("[SCORE]"), std::string::npos);
    EXPECT_EQ(settings.find("[ROMAJI_SCORE]"), std::string::npos);
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_EQ(sink.games[0].mode, "kana");
    EXPECT_EQ(sink.games[0].grade, frontEnd.results[0].nGrade);
    EXPECT_EQ(DueCount('T', false), 20);
    EXPECT_EQ(DueCount(192, false), 20);
}

TEST_F(KanaGame, MissesAreCountedByTheKeystrokeDueAndTyped) {
    Start("question\r\nta\r\n", std::string(kKanaOn) + "[QUESTION]\r\nMAX_Q=1\r\n");
    Keys("W +Q Space Q");
    KeyDown(VK_RETURN);
    ASSERT_EQ(sink.games.size(), 1u);
    const KeyCounts& keys = sink.games[0].keys;
    const auto ta = static_cast<unsigned char>(KanaKeystroke('Q', false));
    EXPECT_EQ(keys.due[ta], 4);
    EXPECT_EQ(keys.missed[ta], 3);
    EXPECT_EQ(keys.confusions[ta][static_cast<unsigned char>(KanaKeystroke('W', false))], 1);
    EXPECT_EQ(keys.confusions[ta][static_cast<unsigned char>(KanaKeystroke('Q', true))], 1);
    EXPECT_EQ(keys.confusions[ta][static_cast<unsigned char>(kOtherKeystroke)], 1);
    EXPECT_EQ(keys.due[kEnterCharacter], 1);
}

struct UnaskedFile {
    const char* name;
    const char* questions;
};

class KanaGameWithoutAPair : public KanaGame, public testing::WithParamInterface<UnaskedFile> {};

TEST_P(KanaGameWithoutAPair, SaysSoAndStartsNothing) {
    Start(GetParam().questions, kKanaOn);
    EXPECT_EQ(Record().m_bPlaying, 0);
    EXPECT_EQ(frontEnd.calls,
              (std::vector<std::string>{
                  "SendStartCommand", "ShowMessageBox かな入力で出題できる問題がありません。 48"}));
}

INSTANTIATE_TEST_SUITE_P(Files, KanaGameWithoutAPair,
                         testing::Values(UnaskedFile{"AsciiWords",
                                                     "q\r\nTokyo\r\nq\r\nhello world\r\n"},
                                         UnaskedFile{"Digits", "q\r\n2026\r\n"},
                                         UnaskedFile{"Symbols", "q\r\n@@\r\nq\r\n?\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KanaGame, UnreadableFileStillSaysItCannotBeRead) {
    Start("", kKanaOn);
    EXPECT_EQ(frontEnd.calls,
              (std::vector<std::string>{"SendStartCommand",
                                        "ShowMessageBox 問題ファイル読み込み失敗 48"}));
}

// A draw that lands on a pair without a kana line is drawn again over the pairs that have one.
TEST_F(KanaGame, AsksOnlyThePairsThatReadAsKana) {
    Start("q0\r\nTokyo\r\nq1\r\nsushi\r\nq2\r\n3\r\nq3\r\ntempura\r\nq4\r\nsoba\r\n", kKanaOn,
          {0, 3, 1});
    EXPECT_EQ(frontEnd.questionsShown, (std::vector<std::string>{"8:q4"}))
        << "0 lands on Tokyo; 3 is then the second slot of soba, the second of sushi and soba";
    Keys("C F @");
    KeyDown(VK_RETURN);
    EXPECT_EQ(frontEnd.questionsShown, (std::vector<std::string>{"8:q4", "2:q1"}));
}

TEST_F(KanaGame, ToggleMidGameTakesEffectAtTheNextStart) {
    Start("question\r\nka\r\n", "[QUESTION]\r\nMAX_Q=1\r\n");
    ASSERT_TRUE(WriteKanaOption(paths.settings, true));
    Keys("T");
    EXPECT_EQ(game->Typed(), "") << "the running game stays strict";
    Type("ka");
    KeyDown(VK_RETURN);
    ASSERT_EQ(Record().m_bPlaying, 0);
    KeyDown(VK_SPACE);
    EXPECT_EQ(game->Mode(), JudgingMode::Kana);
    ASSERT_TRUE(WriteKanaOption(paths.settings, false));
    Keys("T");
    EXPECT_EQ(game->Typed(), "か");
    KeyDown(VK_RETURN);
    KeyDown(VK_SPACE);
    EXPECT_EQ(game->Mode(), JudgingMode::Strict);
    EXPECT_FALSE(game->Judge().TypesKana());
    Type("k");
    EXPECT_EQ(game->Typed(), "k");
}

// The weak keys of kana practice are keystrokes: た weighs the pair whose kana line has it, and a
// pair without a kana line weighs nothing.
struct PracticeDraw {
    const char* name;
    std::uint32_t draw;
    const char* shown;
};

class KanaPractice : public KanaGame, public testing::WithParamInterface<PracticeDraw> {};

TEST_P(KanaPractice, WeighsPairsByTheWeakKeystrokesOfTheirKanaLine) {
    WriteQuestions("q0\r\nTokyo\r\nq1\r\nka\r\nq2\r\nta\r\n");
    WriteSettings(kKanaOn);
    MakeGame(std::vector<std::uint32_t>{GetParam().draw});
    game->OnPracticeStart(std::string(1, KanaKeystroke('Q', false)));
    ASSERT_EQ(Record().m_bPlaying, 1);
    EXPECT_EQ(frontEnd.questionsShown, (std::vector<std::string>{GetParam().shown}));
}

// Weights 0, 1 and 4: draws are taken modulo their sum, 5.
INSTANTIATE_TEST_SUITE_P(Draws, KanaPractice,
                         testing::Values(PracticeDraw{"PlainPair", 0, "2:q1"},
                                         PracticeDraw{"WeakPairFirst", 1, "4:q2"},
                                         PracticeDraw{"WeakPairLast", 4, "4:q2"},
                                         PracticeDraw{"Wrapped", 5, "2:q1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
