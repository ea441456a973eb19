#include "platform/layout_keymap.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/key_message.h"
#include "engine/keyboard/keyboard_model.h"
#include "engine/keyboard/next_key_line.h"

namespace {

constexpr std::uint32_t kMinKeycode = 8;
constexpr int kPerKeycode = 7;
constexpr std::uint32_t kRightAltKeycode = 108;
constexpr std::uint32_t kLevel3Shift = 0xFE03;
constexpr std::uint32_t kAltR = 0xFFEA;

using Levels = std::vector<std::uint32_t>;

// Keys of a German layout as the X server lists them: the first group's two levels, the second
// group's (a copy), then the third and fourth. Dead keys: 0xFE50 grave, 0xFE51 acute, 0xFE52
// circumflex, 0xFE57 diaeresis.
const std::map<std::uint32_t, Levels> kGermanKeys = {
    {11, {'2', '"', '2', '"', 0xB2, 0xAC3}},
    {16, {'7', '/', '7', '/', '{', 0xAC6}},
    {20, {0xDF, '?', 0xDF, '?', '\\', 0xBF}},
    {21, {0xFE51, 0xFE50, 0xFE51, 0xFE50, 0xFE5B, 0xFE5C}},
    {24, {'q', 'Q', 'q', 'Q', '@', 0x7D9}},
    {34, {0xFC, 0xDC, 0xFC, 0xDC, 0xFE57, 0xFE58}},
    {35, {'+', '*', '+', '*', '~', 0xAF}},
    {38, {'a', 'A', 'a', 'A', 0xE6, 0xC6}},
    {48, {0xE4, 0xC4, 0xE4, 0xC4, 0xFE52, 0xFE5A}},
    {49, {0xFE52, 0xB0, 0xFE52, 0xB0, 0, 0}},
    {51, {'#', '\'', '#', '\'', 0xAD1, 0xFE55}},
    {65, {' ', 0, ' ', 0, 0, 0}},
    {94, {'<', '>', '<', '>', '|', 0xFE68}},
};

CKeyLegends::LayoutTable TableOf(std::map<std::uint32_t, Levels> keys, std::uint32_t rightAlt) {
    keys[kRightAltKeycode] = {rightAlt, 0, rightAlt, 0, 0, 0};
    std::vector<std::uint32_t> keysyms;
    for (std::uint32_t keycode = kMinKeycode; keycode <= kRightAltKeycode; ++keycode) {
        Levels levels = keys.contains(keycode) ? keys[keycode] : Levels{};
        levels.resize(kPerKeycode, 0);
        keysyms.insert(keysyms.end(), levels.begin(), levels.end());
    }
    return LayoutTableOf(kMinKeycode, kPerKeycode, keysyms);
}

struct GermanCase {
    const char* name;
    char c;
    std::string line;
};

class GermanStrokes : public testing::TestWithParam<GermanCase> {};

TEST_P(GermanStrokes, LightTheKeysTheLayoutTypesItWith) {
    const CKeyLegends legends(TableOf(kGermanKeys, kLevel3Shift));
    EXPECT_EQ(NextKeyLine(legends.StrokeFor(GetParam().c), legends), GetParam().line);
}

// The dead circumflex sits where the JIS board has 半/全, the acute and grave where it has ^.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Characters, GermanStrokes,
    testing::Values(
        GermanCase{"DeadCircumflexBeforeTheOneWithAltGr", '^', "次のキー: ^ (左手 小指)"},
        GermanCase{"ShiftedDeadGrave", '`', "次のキー: Shift + ' (左手 小指 + 右手 小指)"},
        GermanCase{"AtWithAltGr", '@', "次のキー: AltGr + Q (親指 + 左手 小指)"},
        GermanCase{"TildeWithAltGr", '~', "次のキー: AltGr + + (親指 + 右手 小指)"},
        GermanCase{"BraceWithAltGr", '{', "次のキー: AltGr + 7 (親指 + 右手 人差し指)"},
        // The key of ß is named by its Shift character.
        GermanCase{"BackslashWithAltGr", '\\', "次のキー: AltGr + ? (親指 + 右手 小指)"},
        GermanCase{"BarOnTheKeyBesideShift", '|', "次のキー: AltGr + < (親指 + 右手 小指)"},
        // Keys that type them at once come before the dead acute and the dead diaeresis.
        GermanCase{"ApostropheWithShift", '\'', "次のキー: Shift + # (左手 小指 + 右手 小指)"},
        GermanCase{"QuoteWithShift", '"', "次のキー: Shift + 2 (右手 小指 + 左手 薬指)"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(GermanLegends, EveryCharacterOfTheLayoutLightsAKey) {
    const CKeyLegends legends(TableOf(kGermanKeys, kLevel3Shift));
    std::set<char> characters;
    for (const auto& [keycode, levels] : kGermanKeys) {
        for (const std::uint32_t keysym : levels) {
            if (keysym > ' ' && keysym <= '~') {
                characters.insert(static_cast<char>(keysym));
            }
        }
    }
    characters.insert({'^', '`'});
    for (const char c : characters) {
        EXPECT_GE(legends.StrokeFor(c).key, 0) << "no key for " << c;
    }
    EXPECT_EQ(legends.Label(RightAltKey()), "AltGr");
    EXPECT_EQ(legends.Label(KeyOfCode(25)), "^");
}

// Where the right Alt is no AltGr there is no key to light for the third level: the key is lit
// alone and the Alt key keeps its name.
TEST(GermanLegends, WithoutAnAltGrKeyTheKeyIsLitAlone) {
    const CKeyLegends legends(TableOf(kGermanKeys, kAltR));
    EXPECT_EQ(legends.StrokeFor('@'), (KeyStroke{KeyOfCode('Q'), -1, -1}));
    EXPECT_EQ(legends.Label(RightAltKey()), "Alt");
}

}  // namespace
