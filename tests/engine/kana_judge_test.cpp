#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kana/kana_judge.h"
#include "tests/engine/support/kana_key_names.h"

namespace {

char StrokeOf(const PhysicalKeystroke& key) {
    return KanaKeystroke(key.virtualKey, key.shift);
}

struct KeySequenceRow {
    const char* name;
    const char* answer;
    // Keys as KanaKeysNamed reads them.
    const char* keys;
    // One letter a key: h for a hit, m for a miss.
    const char* judged;
    // The kana on the typed line after the last key.
    const char* typed;
    bool complete;
};

class KanaKeySequence : public testing::TestWithParam<KeySequenceRow> {};

TEST_P(KanaKeySequence, JudgesEachKeyAgainstTheKanaLine) {
    CKanaJudge judge;
    judge.Begin(GetParam().answer);
    std::string judged;
    for (const PhysicalKeystroke& key : KanaKeysNamed(GetParam().keys)) {
        judged.push_back(judge.Type(StrokeOf(key)) ? 'h' : 'm');
    }
    EXPECT_EQ(judged, GetParam().judged);
    EXPECT_EQ(judge.Typed(), GetParam().typed);
    EXPECT_EQ(judge.IsComplete(), GetParam().complete);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, KanaKeySequence,
    testing::Values(
        KeySequenceRow{"WholeLine", "shinbun", "D Y 2 @ Y", "hhhhh", "しんぶん", true},
        KeySequenceRow{"BaseKanaShowsUntilItsMark", "ga", "T", "h", "か", false},
        KeySequenceRow{"MarkTurnsTheBaseIntoTheVoicedKana", "ga", "T @", "hh", "が", true},
        KeySequenceRow{"VoicedKanaWithoutItsMark", "gaka", "T T", "hm", "か", false},
        KeySequenceRow{"MarkTypedFirst", "ga", "@ T @", "mhh", "が", true},
        KeySequenceRow{"SemiVoiced", "pan", "F [ Y", "hhh", "ぱん", true},
        KeySequenceRow{"VoicedMarkForASemiVoicedKana", "pan", "F @", "hm", "は", false},
        KeySequenceRow{"ShiftHeldForAPlainKana", "ta", "+Q Q", "mh", "た", true},
        KeySequenceRow{"SmallKanaTypedPlain", "kitte", "G Z +Z W", "hmhh", "きって", true},
        KeySequenceRow{"SmallYa", "kyaku", "G 7 +7 H", "hmhh", "きゃく", true},
        KeySequenceRow{"YenIsNotRo", "ro-", "¥ ろ ろ ¥", "mhmh", "ろー", true},
        KeySequenceRow{"Punctuation", "[a], i. u/e", "+[ 3 +] +, E +. 4 +/ 5", "hhhhhhhhh",
                       "「あ」、い。う・え", true},
        KeySequenceRow{"Wo", "wo", "0 +0", "mh", "を", true},
        KeySequenceRow{"Vu", "vu", "4 @", "hh", "ゔ", true},
        KeySequenceRow{"SpaceIsNeverDue", "a i", "3 Space E", "hmh", "あい", true},
        KeySequenceRow{"PastTheLineEveryKeyMisses", "a", "3 3 +3", "hmm", "あ", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KanaJudge, DueNamesTheKeyAndShiftOfTheNextKeystroke) {
    CKanaJudge judge;
    judge.Begin("gya");
    EXPECT_EQ(judge.DueKey().virtualKey, static_cast<std::uint32_t>('G'));
    EXPECT_FALSE(judge.DueKey().shift);
    ASSERT_TRUE(judge.Type(KanaKeystroke('G', false)));
    EXPECT_EQ(judge.DueKey().virtualKey, 192u);
    ASSERT_TRUE(judge.Type(KanaKeystroke(192, false)));
    EXPECT_EQ(judge.DueKey().virtualKey, static_cast<std::uint32_t>('7'));
    EXPECT_TRUE(judge.DueKey().shift);
    EXPECT_EQ(judge.Due(), KanaKeystroke('7', true));
    ASSERT_TRUE(judge.Type(KanaKeystroke('7', true)));
    EXPECT_EQ(judge.Due(), '\0');
    EXPECT_EQ(judge.DueKey().virtualKey, 0u);
    EXPECT_EQ(judge.Spelling(), "ぎゃ");
}

TEST(KanaJudge, BeginStartsTheNextLineAfresh) {
    CKanaJudge judge;
    judge.Begin("ka");
    ASSERT_TRUE(judge.Type(KanaKeystroke('T', false)));
    judge.Begin("ta");
    EXPECT_EQ(judge.Typed(), "");
    EXPECT_FALSE(judge.IsComplete());
    EXPECT_FALSE(judge.Type(KanaKeystroke('T', false)));
    EXPECT_TRUE(judge.Type(KanaKeystroke('Q', false)));
    // A line with nothing to type in kana leaves only Enter.
    judge.Begin("Tokyo");
    EXPECT_TRUE(judge.IsComplete());
    EXPECT_EQ(judge.Spelling(), "");
}

}  // namespace
