// The keys a drill teaches: their order from the word list, the start keys, a key joining
// only when all joined ones are mastered and never leaving, the focus key, and the joined keys
// kept in the settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/key_message.h"
#include "engine/drill/drill_plan.h"
#include "engine/drill/joined_keys.h"
#include "engine/kana/kana_keys.h"
#include "tests/support/temp_folder.h"

namespace {

void Add(std::vector<DrillWord>& words, int count, const std::string& romaji) {
    for (int i = 0; i < count; ++i) {
        words.push_back({romaji, "", romaji, "", 0});
    }
}

// Keys a 150, i 150, k 45, u 40, t 10, e 5 in order: a and i type 60 words, k 30 more and u
// the 15 that reach 100. The words with 'L' and '!' count for no key.
std::vector<DrillWord> SmallList() {
    std::vector<DrillWord> words;
    Add(words, 60, "aaii");
    Add(words, 30, "kai");
    Add(words, 15, "uku");
    Add(words, 5, "tetu");
    Add(words, 40, "aiL");
    Add(words, 40, "ai!");
    return words;
}

// The key's times in one game: mastered ones fast and clean, others slow or missed.
enum class Form { Mastered, Slow, Missing };

void Play(CKeyMastery& mastery, std::string_view keys, Form form) {
    KeyTimes times;
    for (const char key : keys) {
        const auto index = static_cast<unsigned char>(key);
        times.timed[index] = 100;
        times.ticks[index] = form == Form::Slow ? 500 : 200;
        times.firstMissed[index] = form == Form::Missing ? 10 : 0;
    }
    mastery.AddGame(times);
}

TEST(DrillPlan, OrderAndStartKeysFromTheWords) {
    const CDrillPlan plan(SmallList(), DrillMode::Romaji, "");
    EXPECT_EQ(plan.Order(), "aikute");
    EXPECT_EQ(plan.Joined(), "aiku");
    EXPECT_TRUE(plan.Types({"", "", "kaiku", "", 0}));
    EXPECT_FALSE(plan.Types({"", "", "kite", "", 0}));
    EXPECT_FALSE(plan.Types({"", "", "aiL", "", 0}));
}

TEST(DrillPlan, KanaOrderGoesByKeystrokes) {
    const char no = KanaKeystroke('K', false);
    const char ka = KanaKeystroke('T', false);
    const char voiced = KanaKeystroke(VK_OEM_3, false);
    // がの twice: its romaji would put g and a first, its keystrokes か ゛ の.
    std::vector<DrillWord> words(2, {"", "", "gano", std::string{ka, voiced, no}, 0});
    words.push_back({"", "", "no", std::string{no}, 0});
    const CDrillPlan plan(words, DrillMode::Kana, "");
    EXPECT_EQ(plan.Order(), (std::string{no, ka, voiced}));
    EXPECT_EQ(plan.Joined(), plan.Order()) << "no prefix types 100 words, so all join";
}

struct StoredCase {
    const char* name;
    const char* stored;
    const char* joined;
};

class StoredKeys : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredKeys, KeepWhatTheOrderStillHas) {
    const CDrillPlan plan(SmallList(), DrillMode::Romaji, GetParam().stored);
    EXPECT_EQ(plan.Joined(), GetParam().joined);
}

INSTANTIATE_TEST_SUITE_P(Plans, StoredKeys,
                         testing::Values(StoredCase{"FirstDrill", "", "aiku"},
                                         StoredCase{"Joined", "uiakt", "aikut"},
                                         StoredCase{"OutOfOrder", "e", "aikue"},
                                         StoredCase{"KeysNoLongerUsed", "zqt", "aikut"},
                                         StoredCase{"FewerThanTheStart", "a", "aiku"}),
                         [](const testing::TestParamInfo<StoredCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(DrillPlan, NextKeyJoinsWhenAllAreMastered) {
    CDrillPlan plan(SmallList(), DrillMode::Romaji, "");
    CKeyMastery mastery(DrillMode::Romaji, DrillSettings{});
    Play(mastery, "aik", Form::Mastered);
    EXPECT_EQ(plan.JoinNext(mastery), 0) << "u was never timed";
    Play(mastery, "u", Form::Missing);
    EXPECT_EQ(plan.JoinNext(mastery), 0) << "u is fast but missed";
    Play(mastery, "aikute", Form::Mastered);
    // Even with the keys after it mastered in other games, one key joins at a time.
    EXPECT_EQ(plan.JoinNext(mastery), 't');
    EXPECT_EQ(plan.Joined(), "aikut");
    EXPECT_EQ(plan.JoinNext(mastery), 'e');
    EXPECT_EQ(plan.JoinNext(mastery), 0) << "every key has joined";
}

TEST(DrillPlan, SlumpKeepsAKeyJoinedAndMakesItTheFocus) {
    CDrillPlan plan(SmallList(), DrillMode::Romaji, "");
    CKeyMastery mastery(DrillMode::Romaji, DrillSettings{});
    Play(mastery, "aiku", Form::Mastered);
    ASSERT_EQ(plan.JoinNext(mastery), 't');
    EXPECT_EQ(plan.Focus(mastery), 't') << "the new key, never timed";
    for (int game = 0; game < 20; ++game) {
        Play(mastery, "t", Form::Mastered);
        Play(mastery, "a", Form::Slow);
    }
    EXPECT_FALSE(mastery.Mastered('a'));
    EXPECT_EQ(plan.Joined(), "aikut");
    EXPECT_EQ(plan.JoinNext(mastery), 0);
    EXPECT_EQ(plan.Focus(mastery), 'a');
}

struct FocusCase {
    const char* name;
    // Each joined key's game, in the order a i k u.
    std::vector<std::pair<char, KeyTimes>> games;
    char focus;
};

KeyTimes Times(char key, std::int32_t ticks, std::int32_t timed, std::int32_t missed) {
    KeyTimes times;
    const auto index = static_cast<unsigned char>(key);
    times.ticks[index] = ticks;
    times.timed[index] = timed;
    times.firstMissed[index] = missed;
    return times;
}

class FocusKey : public testing::TestWithParam<FocusCase> {};

TEST_P(FocusKey, FurthestFromMastery) {
    const CDrillPlan plan(SmallList(), DrillMode::Romaji, "");
    CKeyMastery mastery(DrillMode::Romaji, DrillSettings{});
    for (const auto& [key, times] : GetParam().games) {
        mastery.AddGame(times);
    }
    EXPECT_EQ(plan.Focus(mastery), GetParam().focus);
}

// At the default targets a key of 400 ms is 1.17 times its target time, one missed 6 % twice
// its target rate.
INSTANTIATE_TEST_SUITE_P(
    Plans, FocusKey,
    testing::Values(FocusCase{"NewestNeverTimed",
                              {{'a', Times('a', 40, 10, 0)}, {'i', Times('i', 40, 10, 0)}},
                              'u'},
                    FocusCase{"OneNeverTimed",
                              {{'a', Times('a', 40, 10, 0)},
                               {'i', Times('i', 40, 10, 0)},
                               {'u', Times('u', 40, 10, 0)}},
                              'k'},
                    FocusCase{"MissesFurtherThanTime",
                              {{'a', Times('a', 400, 100, 6)},
                               {'i', Times('i', 200, 100, 0)},
                               {'k', Times('k', 400, 100, 0)},
                               {'u', Times('u', 200, 100, 0)}},
                              'a'},
                    FocusCase{"TimeFurtherThanMisses",
                              {{'a', Times('a', 200, 100, 2)},
                               {'i', Times('i', 200, 100, 0)},
                               {'k', Times('k', 400, 100, 0)},
                               {'u', Times('u', 200, 100, 0)}},
                              'k'},
                    FocusCase{"TieGoesToTheNewer",
                              {{'a', Times('a', 400, 100, 0)},
                               {'i', Times('i', 400, 100, 0)},
                               {'k', Times('k', 200, 100, 0)},
                               {'u', Times('u', 200, 100, 0)}},
                              'i'}),
    [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

TEST(DrillPlan, StandingForTheResultsLine) {
    CDrillPlan plan(SmallList(), DrillMode::Romaji, "");
    CKeyMastery mastery(DrillMode::Romaji, DrillSettings{120, 95, 8});
    Play(mastery, "aiu", Form::Mastered);
    mastery.AddGame(Times('k', 412, 100, 4));
    const DrillStanding standing = plan.Standing(mastery, 'u');
    EXPECT_EQ(standing.joined, "aiku");
    EXPECT_EQ(standing.joinedNow, 'u');
    EXPECT_EQ(standing.focus, 'k');
    EXPECT_DOUBLE_EQ(standing.focusStanding.ms, 412.0);
    EXPECT_DOUBLE_EQ(standing.focusStanding.missRate, 4.0);
    EXPECT_DOUBLE_EQ(standing.targetMs, 500.0);
    EXPECT_DOUBLE_EQ(standing.targetMissRate, 5.0);
}

TEST(JoinedKeys, KeptPerModeInTheSettings) {
    TempFolder folder;
    const auto settings = folder / "info.ini";
    WriteBytes(settings, "[QUESTION]\r\nMAX_Q=20\r\n");
    EXPECT_EQ(ReadJoinedKeys(settings, DrillMode::Romaji), "");
    const std::string kana{KanaKeystroke('K', false), KanaKeystroke('7', true),
                           KanaKeystroke('1', false), KanaKeystroke(VK_OEM_3, false)};
    ASSERT_TRUE(WriteJoinedKeys(settings, DrillMode::Romaji, "uiaonk"));
    ASSERT_TRUE(WriteJoinedKeys(settings, DrillMode::Kana, kana));
    EXPECT_EQ(ReadBytes(settings),
              "[QUESTION]\r\nMAX_Q=20\r\n[DRILL]\r\nROMAJI_KEYS=uiaonk\r\nKANA_KEYS=のゃぬ゛\r\n");
    EXPECT_EQ(ReadJoinedKeys(settings, DrillMode::Romaji), "uiaonk");
    EXPECT_EQ(ReadJoinedKeys(settings, DrillMode::Kana), kana);

    WriteBytes(settings, "[DRILL]\r\nROMAJI_KEYS= u?I a \r\nKANA_KEYS=abcの\r\n");
    EXPECT_EQ(ReadJoinedKeys(settings, DrillMode::Romaji), "ua");
    EXPECT_EQ(ReadJoinedKeys(settings, DrillMode::Kana), std::string{KanaKeystroke('K', false)});
}

}  // namespace
