// The drill's line on the results screen, as the player reads it.
#include <gtest/gtest.h>

#include <string>

#include "app/drill_result_line.h"
#include "engine/base/key_message.h"
#include "engine/kana/kana_keys.h"

namespace {

struct LineCase {
    const char* name;
    DrillStanding standing;
    DrillMode mode;
    const char* line;
};

// The keystroke of a kana key, as the game counts it.
char Kana(std::uint32_t virtualKey, bool shift = false) {
    return KanaKeystroke(virtualKey, shift);
}

class DrillLine : public testing::TestWithParam<LineCase> {};

TEST_P(DrillLine, NamesTheKeysAndTheFocusKeysDistanceFromItsTargets) {
    EXPECT_EQ(DrillResultLine(GetParam().standing, GetParam().mode), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DrillLine,
    testing::Values(
        LineCase{"NewKey",
                 {"uiaonks", 's', 'k', {true, 412.4, 4.2, false}, 60000.0 / 175, 3.0},
                 DrillMode::Romaji,
                 "練習中のキー: u i a o n k s (新しいキー: s)、重点キー: k (平均 412 ms、ミス 4.2 "
                 "%、目安 343 ms・3 %)"},
        LineCase{"NoNewKey",
                 {"uiaonk", 0, 'n', {true, 287.6, 0.0, false}, 60000.0 / 175, 3.0},
                 DrillMode::Romaji,
                 "練習中のキー: u i a o n k、重点キー: n (平均 288 ms、ミス 0.0 %、目安 343 "
                 "ms・3 %)"},
        // A key that has just joined has no time yet; a finer accuracy target keeps its tenth.
        LineCase{"UntimedFocus",
                 {"uiaonkst", 't', 't', {}, 300.0, 2.5},
                 DrillMode::Romaji,
                 "練習中のキー: u i a o n k s t (新しいキー: t)、重点キー: t (目安 300 ms・2.5 %)"},
        LineCase{
            "KanaKeysAndMarks",
            {{Kana('3'), Kana('Y'), Kana(VK_OEM_3), Kana(VK_OEM_4), Kana('3', true)},
             Kana(VK_OEM_4),
             Kana('Y'),
             {true, 500.0, 10.0, false},
             60000.0 / 175,
             3.0},
            DrillMode::Kana,
            "練習中のキー: あ ん ゛ ゜ ぁ (新しいキー: ゜)、重点キー: ん (平均 500 ms、ミス 10.0 "
            "%、目安 343 ms・3 %)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
