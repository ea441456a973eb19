// Each judge owns its input: what a key types under it, what is typed so far and how the front
// end is to show it, so that neither the game nor the view asks which judge it holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/key_message.h"
#include "engine/game/game_judge.h"
#include "engine/kana/kana_keys.h"

namespace {

// One key press put to a fresh judge. The third value of msg is the character the keyboard layout
// gives the key, where 0 stands for none, and typed is what the judge must make of the press.
struct KeyCase {
    const char* name;
    JudgingOptions options;
    KeyMessage msg;
    bool shift;
    char typed;
};

class KeyCharacterCase : public testing::TestWithParam<KeyCase> {};

// CharacterOf is asked without a question begun, so the result can rest only on the options, the
// message and the Shift state.
TEST_P(KeyCharacterCase, IsTheJudgesOwn) {
    const KeyCase& c = GetParam();
    const auto judge = MakeGameJudge(c.options, TextEncoding::Cp932);
    EXPECT_EQ(judge->CharacterOf(c.msg, c.shift), c.typed);
}

// The two flags after the mode switch on layout characters and kana input, in that order.
constexpr JudgingOptions kStrict{JudgingMode::Strict, false, false};
constexpr JudgingOptions kStrictLayout{JudgingMode::Strict, true, false};
constexpr JudgingOptions kRomajiLayout{JudgingMode::Romaji, true, false};
constexpr JudgingOptions kKana{JudgingMode::Kana, false, true};

// The A key carries a different layout character, q, so the result tells which source was used: a
// comes from the judge's own table and q from the layout. With the layout on and character 0 the
// judge falls back to its table and gives a again. The kana rows carry q and Z, yet must give the
// keystroke code of the physical key.
INSTANTIATE_TEST_SUITE_P(
    Judges, KeyCharacterCase,
    testing::Values(
        KeyCase{"StrictJisTable", kStrict, {WM_KEYDOWN, 'A', 'q'}, false, 'a'},
        KeyCase{"StrictJisTableShifted", kStrict, {WM_KEYDOWN, 'A', 'Q'}, true, 'A'},
        KeyCase{"StrictLayout", kStrictLayout, {WM_KEYDOWN, 'A', 'q'}, false, 'q'},
        KeyCase{"LayoutWithoutCharacter", kStrictLayout, {WM_KEYDOWN, 'A', 0}, false, 'a'},
        KeyCase{"RomajiLayout", kRomajiLayout, {WM_KEYDOWN, 'A', 'q'}, false, 'q'},
        KeyCase{"KanaKeystroke", kKana, {WM_KEYDOWN, 'T', 'q'}, false, KanaKeystroke('T', false)},
        KeyCase{
            "KanaShiftedKeystroke", kKana, {WM_KEYDOWN, 'Z', 'Z'}, true, KanaKeystroke('Z', true)}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The keys are pressed without Shift, and typed is what remains of them after the misses. The
// three flags are the answers the judge must give about itself in that mode.
struct TypedCase {
    const char* name;
    JudgingOptions options;
    const char* answer;
    std::vector<KeyMessage> keys;
    const char* typed;
    bool kana;
    bool follows;
    bool layout;
};

class TypedTextCase : public testing::TestWithParam<TypedCase> {};

// A miss keeps the typed text as it was; the game hands each key to the judge it holds.
TEST_P(TypedTextCase, IsKeptByTheJudgeWithHowToShowIt) {
    const TypedCase& c = GetParam();
    const auto judge = MakeGameJudge(c.options, TextEncoding::Cp932);
    judge->BeginPair("question", c.answer);
    for (const KeyMessage& key : c.keys) {
        // The same judge first turns the key into a character and then judges it, so a kana judge
        // receives its own keystroke codes here and not letters.
        judge->Type(judge->CharacterOf(key, false));
    }
    EXPECT_EQ(judge->Typed(), c.typed);
    EXPECT_EQ(judge->TypesKana(), c.kana);
    EXPECT_EQ(judge->SpellingFollowsKeys(), c.follows);
    EXPECT_EQ(judge->TypesLayoutCharacters(), c.layout);
    // Only a kana judge brings key legends of its own; the others return null, which a caller has
    // to check for.
    EXPECT_EQ(judge->KeyLegends() != nullptr, c.kana);
    judge->Begin("next");
    EXPECT_EQ(judge->Typed(), "") << "a new line starts with nothing typed";
}

// In the strict row K hits, X misses because y is due, and Y then hits, which leaves ky. In the
// romaji row sh is taken for the si of sinbun, and x fits neither spelling. In the kana row Q is た
// and misses, while T is か and hits.
INSTANTIATE_TEST_SUITE_P(
    Judges, TypedTextCase,
    testing::Values(TypedCase{"Strict",
                              kStrict,
                              "kyou",
                              {{WM_KEYDOWN, 'K'}, {WM_KEYDOWN, 'X'}, {WM_KEYDOWN, 'Y'}},
                              "ky",
                              false,
                              false,
                              false},
                    TypedCase{
                        "RomajiOtherSpelling",
                        kRomajiLayout,
                        "sinbun",
                        {{WM_KEYDOWN, 'S', 's'}, {WM_KEYDOWN, 'H', 'h'}, {WM_KEYDOWN, 'X', 'x'}},
                        "sh",
                        false,
                        true,
                        true},
                    TypedCase{"KanaShowsKana",
                              kKana,
                              "ka",
                              {{WM_KEYDOWN, 'Q'}, {WM_KEYDOWN, 'T'}},
                              "か",
                              true,
                              false,
                              false}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

}  // namespace
