// Each key's mastery from its times game by game: the moving average, the miss rate over the
// latest 100 times due, and both measured against the targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/drill/key_mastery.h"
#include "engine/drill/mode_keys.h"
#include "engine/kana/kana_keys.h"

namespace {

struct KeyGame {
    std::int32_t ticks;
    std::int32_t timed;
    std::int32_t firstMissed;
};

KeyTimes TimesOf(char key, const KeyGame& game) {
    KeyTimes times;
    const auto index = static_cast<unsigned char>(key);
    times.ticks[index] = game.ticks;
    times.timed[index] = game.timed;
    times.firstMissed[index] = game.firstMissed;
    return times;
}

struct MasteryCase {
    const char* name;
    std::vector<KeyGame> games;  // oldest first
    DrillSettings targets;
    double ms;
    double missRate;
    bool mastered;
};

class KeyMasteryCases : public testing::TestWithParam<MasteryCase> {};

TEST_P(KeyMasteryCases, HistoryGivesStanding) {
    const MasteryCase& c = GetParam();
    CKeyMastery mastery(DrillMode::Romaji, c.targets);
    for (const KeyGame& game : c.games) {
        mastery.AddGame(TimesOf('k', game));
    }
    const KeyStanding standing = mastery.Standing('k');
    EXPECT_TRUE(standing.timed);
    EXPECT_NEAR(standing.ms, c.ms, 1e-9);
    EXPECT_NEAR(standing.missRate, c.missRate, 1e-9);
    EXPECT_EQ(standing.mastered, c.mastered);
    EXPECT_FALSE(mastery.Standing('j').timed) << "a key's games are its own";
}

const DrillSettings kDefaults;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMasteryCases,
    testing::Values(
        MasteryCase{"FirstGameStartsTheAverage", {{6, 2, 0}}, kDefaults, 300.0, 0.0, true},
        MasteryCase{"NewerGameWeighsATenth", {{6, 2, 0}, {10, 1, 0}}, kDefaults, 370.0, 0.0, false},
        MasteryCase{"GamesWithoutTheKeyLeaveIt",
                    {{6, 2, 0}, {0, 0, 0}, {10, 1, 0}},
                    kDefaults,
                    370.0,
                    0.0,
                    false},
        MasteryCase{"FastButInaccurate", {{30, 100, 4}}, kDefaults, 30.0, 4.0, false},
        MasteryCase{"SlowButAccurate", {{35, 10, 0}}, kDefaults, 350.0, 0.0, false},
        MasteryCase{"AtBothTargetsExactly",
                    {{2400, 700, 0}, {240, 70, 3}},
                    kDefaults,
                    2400.0 / 7,
                    3.0,
                    true},
        MasteryCase{"ThreeInAHundred", {{300, 100, 3}}, kDefaults, 300.0, 3.0, true},
        MasteryCase{"OldMissesFallOutOfTheWindow",
                    {{100, 100, 50}, {300, 100, 0}},
                    kDefaults,
                    120.0,
                    0.0,
                    true},
        // The newest 60 times, then 40 of the oldest game's 100, all of whose were missed.
        MasteryCase{"OldestGameCountsItsShare",
                    {{0, 100, 100}, {300, 60, 0}},
                    kDefaults,
                    50.0,
                    40.0,
                    false},
        MasteryCase{"FewerThanAHundredTimes", {{30, 10, 1}}, kDefaults, 300.0, 10.0, false},
        MasteryCase{
            "OwnTargetsLooser", {{50, 10, 1}}, DrillSettings{100, 90, 8}, 500.0, 10.0, true},
        MasteryCase{
            "OwnTargetsStricter", {{30, 10, 0}}, DrillSettings{300, 100, 8}, 300.0, 0.0, false}),
    [](const testing::TestParamInfo<MasteryCase>& info) { return std::string(info.param.name); });

TEST(KeyMastery, WindowFollowsTheLatestHundredGames) {
    CKeyMastery mastery(DrillMode::Romaji, kDefaults);
    // 150 games of one time each: the first 50 all missed, the latest 100 clean.
    for (int game = 0; game < 150; ++game) {
        mastery.AddGame(TimesOf('a', {1, 1, game < 50 ? 1 : 0}));
    }
    EXPECT_EQ(mastery.Standing('a').missRate, 0.0);
    mastery.AddGame(TimesOf('a', {1, 1, 1}));
    EXPECT_EQ(mastery.Standing('a').missRate, 1.0);
}

TEST(KeyMastery, NeverTimedIsNotMastered) {
    CKeyMastery mastery(DrillMode::Romaji, kDefaults);
    const KeyStanding standing = mastery.Standing('a');
    EXPECT_FALSE(standing.timed);
    EXPECT_FALSE(standing.mastered);
}

TEST(KeyMastery, FollowsOnlyTheKeysOfItsMode) {
    const char ta = KanaKeystroke('Q', false);
    KeyTimes times = TimesOf('A', {1, 1, 0});
    times.timed[static_cast<unsigned char>(ta)] = 1;
    times.timed[static_cast<unsigned char>(kOtherKeystroke)] = 1;

    CKeyMastery romaji(DrillMode::Romaji, kDefaults);
    romaji.AddGame(times);
    EXPECT_FALSE(romaji.Standing('A').timed) << "upper case is no drill key";

    CKeyMastery kana(DrillMode::Kana, kDefaults);
    kana.AddGame(times);
    EXPECT_TRUE(kana.Standing(ta).timed);
    EXPECT_FALSE(kana.Standing(kOtherKeystroke).timed);
}

TEST(ModeKeys, KeysOfEachMode) {
    EXPECT_EQ(ModeKeys(DrillMode::Romaji), "-abcdefghijklmnopqrstuvwxyz");
    const std::string_view kana = ModeKeys(DrillMode::Kana);
    for (const char32_t c : {U'ぬ', U'ゃ', U'ー', U'を', kVoicedMark, kSemiVoicedMark}) {
        const KanaStrokes strokes = StrokesOfKana(c);
        EXPECT_NE(kana.find(strokes.first), std::string_view::npos) << static_cast<int>(c);
    }
    EXPECT_EQ(kana.find(kOtherKeystroke), std::string_view::npos);
}

TEST(ModeKeys, TextRoundTrips) {
    for (const DrillMode mode : {DrillMode::Romaji, DrillMode::Kana}) {
        const std::string keys(ModeKeys(mode));
        const std::string text = KeysText(keys, mode);
        EXPECT_EQ(text.find_first_of(" =;[]\r\n"), std::string::npos) << text;
        EXPECT_EQ(KeysOfText(text, mode), keys);
    }
    EXPECT_EQ(
        KeysText(std::string{KanaKeystroke('K', false), KanaKeystroke('7', true)}, DrillMode::Kana),
        "のゃ");
    // A voiced kana is two keystrokes, and Latin letters no kana key: neither names a key.
    EXPECT_EQ(KeysOfText("がkの", DrillMode::Kana), std::string{KanaKeystroke('K', false)});
    EXPECT_EQ(KeysOfText("uK-i?", DrillMode::Romaji), "u-i");
}

}  // namespace
