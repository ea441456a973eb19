#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/key_message.h"
#include "engine/keyboard/key_legends.h"
#include "engine/keyboard/keyboard_model.h"
#include "engine/keyboard/next_key_line.h"

namespace {

// A character due, the label of the key lit for it, the Shift lit with it ('L' or 'R', '-' for
// none) and the line naming them.
struct KeyCase {
    const char* name;
    char due;
    const char* key;
    char shift;
    const char* line;
};

std::string NameOf(const testing::TestParamInfo<KeyCase>& info) {
    return info.param.name;
}

void ExpectStroke(const CKeyLegends& legends, const KeyCase& c) {
    const KeyStroke stroke = legends.StrokeFor(c.due);
    ASSERT_GE(stroke.key, 0);
    EXPECT_EQ(legends.Label(stroke.key), c.key);
    const int shift = c.shift == 'L' ? LeftShiftKey() : c.shift == 'R' ? RightShiftKey() : -1;
    EXPECT_EQ(stroke.shift, shift);
    EXPECT_EQ(NextKeyLine(stroke, legends), c.line);
}

class JisStrokes : public testing::TestWithParam<KeyCase> {};

TEST_P(JisStrokes, LightTheKeyTheTablesTypeItWith) {
    ExpectStroke(CKeyLegends(), GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Characters, JisStrokes,
    testing::Values(
        KeyCase{"Space", ' ', "Space", '-', "次のキー: Space (親指)"},
        KeyCase{"Symbol21", '!', "1", 'R', "次のキー: Shift + 1 (右手 小指 + 左手 小指)"},
        KeyCase{"Symbol22", '"', "2", 'R', "次のキー: Shift + 2 (右手 小指 + 左手 薬指)"},
        KeyCase{"Symbol23", '#', "3", 'R', "次のキー: Shift + 3 (右手 小指 + 左手 中指)"},
        KeyCase{"Symbol24", '$', "4", 'R', "次のキー: Shift + 4 (右手 小指 + 左手 人差し指)"},
        KeyCase{"Symbol25", '%', "5", 'R', "次のキー: Shift + 5 (右手 小指 + 左手 人差し指)"},
        KeyCase{"Symbol26", '&', "6", 'L', "次のキー: Shift + 6 (左手 小指 + 右手 人差し指)"},
        KeyCase{"Symbol27", '\'', "7", 'L', "次のキー: Shift + 7 (左手 小指 + 右手 人差し指)"},
        KeyCase{"Symbol28", '(', "8", 'L', "次のキー: Shift + 8 (左手 小指 + 右手 中指)"},
        KeyCase{"Symbol29", ')', "9", 'L', "次のキー: Shift + 9 (左手 小指 + 右手 薬指)"},
        KeyCase{"Symbol2A", '*', ":", 'L', "次のキー: Shift + : (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol2B", '+', ";", 'L', "次のキー: Shift + ; (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol2C", ',', ",", '-', "次のキー: , (右手 中指)"},
        KeyCase{"Symbol2D", '-', "-", '-', "次のキー: - (右手 小指)"},
        KeyCase{"Symbol2E", '.', ".", '-', "次のキー: . (右手 薬指)"},
        KeyCase{"Symbol2F", '/', "/", '-', "次のキー: / (右手 小指)"},
        KeyCase{"Digit0", '0', "0", '-', "次のキー: 0 (右手 小指)"},
        KeyCase{"Digit1", '1', "1", '-', "次のキー: 1 (左手 小指)"},
        KeyCase{"Digit2", '2', "2", '-', "次のキー: 2 (左手 薬指)"},
        KeyCase{"Digit3", '3', "3", '-', "次のキー: 3 (左手 中指)"},
        KeyCase{"Digit4", '4', "4", '-', "次のキー: 4 (左手 人差し指)"},
        KeyCase{"Digit5", '5', "5", '-', "次のキー: 5 (左手 人差し指)"},
        KeyCase{"Digit6", '6', "6", '-', "次のキー: 6 (右手 人差し指)"},
        KeyCase{"Digit7", '7', "7", '-', "次のキー: 7 (右手 人差し指)"},
        KeyCase{"Digit8", '8', "8", '-', "次のキー: 8 (右手 中指)"},
        KeyCase{"Digit9", '9', "9", '-', "次のキー: 9 (右手 薬指)"},
        KeyCase{"Symbol3A", ':', ":", '-', "次のキー: : (右手 小指)"},
        KeyCase{"Symbol3B", ';', ";", '-', "次のキー: ; (右手 小指)"},
        KeyCase{"Symbol3C", '<', ",", 'L', "次のキー: Shift + , (左手 小指 + 右手 中指)"},
        KeyCase{"Symbol3D", '=', "-", 'L', "次のキー: Shift + - (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol3E", '>', ".", 'L', "次のキー: Shift + . (左手 小指 + 右手 薬指)"},
        KeyCase{"Symbol3F", '?', "/", 'L', "次のキー: Shift + / (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol40", '@', "@", '-', "次のキー: @ (右手 小指)"},
        KeyCase{"UpperA", 'A', "A", 'R', "次のキー: Shift + A (右手 小指 + 左手 小指)"},
        KeyCase{"UpperB", 'B', "B", 'R', "次のキー: Shift + B (右手 小指 + 左手 人差し指)"},
        KeyCase{"UpperC", 'C', "C", 'R', "次のキー: Shift + C (右手 小指 + 左手 中指)"},
        KeyCase{"UpperD", 'D', "D", 'R', "次のキー: Shift + D (右手 小指 + 左手 中指)"},
        KeyCase{"UpperE", 'E', "E", 'R', "次のキー: Shift + E (右手 小指 + 左手 中指)"},
        KeyCase{"UpperF", 'F', "F", 'R', "次のキー: Shift + F (右手 小指 + 左手 人差し指)"},
        KeyCase{"UpperG", 'G', "G", 'R', "次のキー: Shift + G (右手 小指 + 左手 人差し指)"},
        KeyCase{"UpperH", 'H', "H", 'L', "次のキー: Shift + H (左手 小指 + 右手 人差し指)"},
        KeyCase{"UpperI", 'I', "I", 'L', "次のキー: Shift + I (左手 小指 + 右手 中指)"},
        KeyCase{"UpperJ", 'J', "J", 'L', "次のキー: Shift + J (左手 小指 + 右手 人差し指)"},
        KeyCase{"UpperK", 'K', "K", 'L', "次のキー: Shift + K (左手 小指 + 右手 中指)"},
        KeyCase{"UpperL", 'L', "L", 'L', "次のキー: Shift + L (左手 小指 + 右手 薬指)"},
        KeyCase{"UpperM", 'M', "M", 'L', "次のキー: Shift + M (左手 小指 + 右手 人差し指)"},
        KeyCase{"UpperN", 'N', "N", 'L', "次のキー: Shift + N (左手 小指 + 右手 人差し指)"},
        KeyCase{"UpperO", 'O', "O", 'L', "次のキー: Shift + O (左手 小指 + 右手 薬指)"},
        KeyCase{"UpperP", 'P', "P", 'L', "次のキー: Shift + P (左手 小指 + 右手 小指)"},
        KeyCase{"UpperQ", 'Q', "Q", 'R', "次のキー: Shift + Q (右手 小指 + 左手 小指)"},
        KeyCase{"UpperR", 'R', "R", 'R', "次のキー: Shift + R (右手 小指 + 左手 人差し指)"},
        KeyCase{"UpperS", 'S', "S", 'R', "次のキー: Shift + S (右手 小指 + 左手 薬指)"},
        KeyCase{"UpperT", 'T', "T", 'R', "次のキー: Shift + T (右手 小指 + 左手 人差し指)"},
        KeyCase{"UpperU", 'U', "U", 'L', "次のキー: Shift + U (左手 小指 + 右手 人差し指)"},
        KeyCase{"UpperV", 'V', "V", 'R', "次のキー: Shift + V (右手 小指 + 左手 人差し指)"},
        KeyCase{"UpperW", 'W', "W", 'R', "次のキー: Shift + W (右手 小指 + 左手 薬指)"},
        KeyCase{"UpperX", 'X', "X", 'R', "次のキー: Shift + X (右手 小指 + 左手 薬指)"},
        KeyCase{"UpperY", 'Y', "Y", 'L', "次のキー: Shift + Y (左手 小指 + 右手 人差し指)"},
        KeyCase{"UpperZ", 'Z', "Z", 'R', "次のキー: Shift + Z (右手 小指 + 左手 小指)"},
        KeyCase{"Symbol5B", '[', "[", '-', "次のキー: [ (右手 小指)"},
        KeyCase{"Symbol5C", '\\', "ろ", '-', "次のキー: ろ (右手 小指)"},
        KeyCase{"Symbol5D", ']', "]", '-', "次のキー: ] (右手 小指)"},
        KeyCase{"Symbol5E", '^', "^", '-', "次のキー: ^ (右手 小指)"},
        KeyCase{"Symbol5F", '_', "ろ", 'L', "次のキー: Shift + ろ (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol60", '`', "@", 'L', "次のキー: Shift + @ (左手 小指 + 右手 小指)"},
        KeyCase{"LowerA", 'a', "A", '-', "次のキー: A (左手 小指)"},
        KeyCase{"LowerB", 'b', "B", '-', "次のキー: B (左手 人差し指)"},
        KeyCase{"LowerC", 'c', "C", '-', "次のキー: C (左手 中指)"},
        KeyCase{"LowerD", 'd', "D", '-', "次のキー: D (左手 中指)"},
        KeyCase{"LowerE", 'e', "E", '-', "次のキー: E (左手 中指)"},
        KeyCase{"LowerF", 'f', "F", '-', "次のキー: F (左手 人差し指)"},
        KeyCase{"LowerG", 'g', "G", '-', "次のキー: G (左手 人差し指)"},
        KeyCase{"LowerH", 'h', "H", '-', "次のキー: H (右手 人差し指)"},
        KeyCase{"LowerI", 'i', "I", '-', "次のキー: I (右手 中指)"},
        KeyCase{"LowerJ", 'j', "J", '-', "次のキー: J (右手 人差し指)"},
        KeyCase{"LowerK", 'k', "K", '-', "次のキー: K (右手 中指)"},
        KeyCase{"LowerL", 'l', "L", '-', "次のキー: L (右手 薬指)"},
        KeyCase{"LowerM", 'm', "M", '-', "次のキー: M (右手 人差し指)"},
        KeyCase{"LowerN", 'n', "N", '-', "次のキー: N (右手 人差し指)"},
        KeyCase{"LowerO", 'o', "O", '-', "次のキー: O (右手 薬指)"},
        KeyCase{"LowerP", 'p', "P", '-', "次のキー: P (右手 小指)"},
        KeyCase{"LowerQ", 'q', "Q", '-', "次のキー: Q (左手 小指)"},
        KeyCase{"LowerR", 'r', "R", '-', "次のキー: R (左手 人差し指)"},
        KeyCase{"LowerS", 's', "S", '-', "次のキー: S (左手 薬指)"},
        KeyCase{"LowerT", 't', "T", '-', "次のキー: T (左手 人差し指)"},
        KeyCase{"LowerU", 'u', "U", '-', "次のキー: U (右手 人差し指)"},
        KeyCase{"LowerV", 'v', "V", '-', "次のキー: V (左手 人差し指)"},
        KeyCase{"LowerW", 'w', "W", '-', "次のキー: W (左手 薬指)"},
        KeyCase{"LowerX", 'x', "X", '-', "次のキー: X (左手 薬指)"},
        KeyCase{"LowerY", 'y', "Y", '-', "次のキー: Y (右手 人差し指)"},
        KeyCase{"LowerZ", 'z', "Z", '-', "次のキー: Z (左手 小指)"},
        KeyCase{"Symbol7B", '{', "[", 'L', "次のキー: Shift + [ (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol7C", '|', "¥", 'L', "次のキー: Shift + ¥ (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol7D", '}', "]", 'L', "次のキー: Shift + ] (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol7E", '~', "^", 'L', "次のキー: Shift + ^ (左手 小指 + 右手 小指)"},
        KeyCase{"Enter", '\0', "Enter", '-', "次のキー: Enter (右手 小指)"}),
    NameOf);
// clang-format on

// What a US layout gives for each key of the Japanese keyboard, by the key's code: the keys
// sit where they do on a JIS board, and some print other characters.
CKeyLegends::LayoutTable UsLayout() {
    CKeyLegends::LayoutTable table{};
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    for (const char c : letters) {
        table[static_cast<std::size_t>(c - 'a' + 'A')] = {c, static_cast<char>(c - 'a' + 'A')};
    }
    const std::string digits = "1234567890";
    const std::string shifted = "!@#$%^&*()";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        table[static_cast<std::size_t>(digits[i])] = {digits[i], shifted[i]};
    }
    const std::map<std::uint8_t, KeyCharacters> symbols = {
        {25, {'`', '~'}},  {189, {'-', '_'}}, {222, {'=', '+'}},  {192, {'[', '{'}},
        {219, {']', '}'}}, {187, {';', ':'}}, {186, {'\'', '"'}}, {221, {'\\', '|'}},
        {188, {',', '<'}}, {190, {'.', '>'}}, {191, {'/', '?'}},
    };
    for (const auto& [code, characters] : symbols) {
        table[code] = characters;
    }
    return table;
}

class UsLayoutStrokes : public testing::TestWithParam<KeyCase> {};

TEST_P(UsLayoutStrokes, LightTheKeyOfTheLayoutThatTypesIt) {
    ExpectStroke(CKeyLegends(UsLayout()), GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Characters, UsLayoutStrokes,
    testing::Values(
        KeyCase{"Symbol21", '!', "1", 'R', "次のキー: Shift + 1 (右手 小指 + 左手 小指)"},
        KeyCase{"Symbol22", '"', "'", 'L', "次のキー: Shift + ' (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol23", '#', "3", 'R', "次のキー: Shift + 3 (右手 小指 + 左手 中指)"},
        KeyCase{"Symbol24", '$', "4", 'R', "次のキー: Shift + 4 (右手 小指 + 左手 人差し指)"},
        KeyCase{"Symbol25", '%', "5", 'R', "次のキー: Shift + 5 (右手 小指 + 左手 人差し指)"},
        KeyCase{"Symbol26", '&', "7", 'L', "次のキー: Shift + 7 (左手 小指 + 右手 人差し指)"},
        KeyCase{"Symbol27", '\'', "'", '-', "次のキー: ' (右手 小指)"},
        KeyCase{"Symbol28", '(', "9", 'L', "次のキー: Shift + 9 (左手 小指 + 右手 薬指)"},
        KeyCase{"Symbol29", ')', "0", 'L', "次のキー: Shift + 0 (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol2A", '*', "8", 'L', "次のキー: Shift + 8 (左手 小指 + 右手 中指)"},
        KeyCase{"Symbol2B", '+', "=", 'L', "次のキー: Shift + = (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol2C", ',', ",", '-', "次のキー: , (右手 中指)"},
        KeyCase{"Symbol2D", '-', "-", '-', "次のキー: - (右手 小指)"},
        KeyCase{"Symbol2E", '.', ".", '-', "次のキー: . (右手 薬指)"},
        KeyCase{"Symbol2F", '/', "/", '-', "次のキー: / (右手 小指)"},
        KeyCase{"Symbol3A", ':', ";", 'L', "次のキー: Shift + ; (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol3B", ';', ";", '-', "次のキー: ; (右手 小指)"},
        KeyCase{"Symbol3C", '<', ",", 'L', "次のキー: Shift + , (左手 小指 + 右手 中指)"},
        KeyCase{"Symbol3D", '=', "=", '-', "次のキー: = (右手 小指)"},
        KeyCase{"Symbol3E", '>', ".", 'L', "次のキー: Shift + . (左手 小指 + 右手 薬指)"},
        KeyCase{"Symbol3F", '?', "/", 'L', "次のキー: Shift + / (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol40", '@', "2", 'R', "次のキー: Shift + 2 (右手 小指 + 左手 薬指)"},
        KeyCase{"Symbol5B", '[', "[", '-', "次のキー: [ (右手 小指)"},
        KeyCase{"Symbol5C", '\\', "\\", '-', "次のキー: \\ (右手 小指)"},
        KeyCase{"Symbol5D", ']', "]", '-', "次のキー: ] (右手 小指)"},
        KeyCase{"Symbol5E", '^', "6", 'L', "次のキー: Shift + 6 (左手 小指 + 右手 人差し指)"},
        KeyCase{"Symbol5F", '_', "-", 'L', "次のキー: Shift + - (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol60", '`', "`", '-', "次のキー: ` (左手 小指)"},
        KeyCase{"Symbol7B", '{', "[", 'L', "次のキー: Shift + [ (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol7C", '|', "\\", 'L', "次のキー: Shift + \\ (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol7D", '}', "]", 'L', "次のキー: Shift + ] (左手 小指 + 右手 小指)"},
        KeyCase{"Symbol7E", '~', "`", 'R', "次のキー: Shift + ` (右手 小指 + 左手 小指)"},
        KeyCase{"LowerA", 'a', "A", '-', "次のキー: A (左手 小指)"},
        KeyCase{"UpperJ", 'J', "J", 'L', "次のキー: Shift + J (左手 小指 + 右手 人差し指)"},
        KeyCase{"Digit2", '2', "2", '-', "次のキー: 2 (左手 薬指)"},
        KeyCase{"Space", ' ', "Space", '-', "次のキー: Space (親指)"},
        KeyCase{"Enter", '\0', "Enter", '-', "次のキー: Enter (右手 小指)"}),
    NameOf);
// clang-format on

TEST(LayoutLegends, KeysWithoutAPrintableCharacterKeepTheirJisNames) {
    const CKeyLegends legends(UsLayout());
    // The yen and ro keys give nothing on a US layout, so nothing lights for their JIS marks.
    EXPECT_EQ(legends.Label(KeyOfCode(220)), "¥");
    EXPECT_EQ(legends.Label(KeyOfCode(226)), "ろ");
    EXPECT_EQ(legends.Label(KeyOfCode(VK_BACK)), "BS");
    EXPECT_EQ(legends.Label(KeyOfCode(29)), "無変換");
    EXPECT_EQ(legends.StrokeFor('_').key, KeyOfCode(189));
}

TEST(NextKeyLine, IsEmptyWithNothingLit) {
    EXPECT_EQ(NextKeyLine({}, CKeyLegends()), "");
}

TEST(NextKeyLine, ACharacterNoKeyTypesLightsNothing) {
    EXPECT_EQ(CKeyLegends().StrokeFor('\x7f'), KeyStroke{});
    EXPECT_EQ(CKeyLegends(UsLayout()).StrokeFor('\xa5'), KeyStroke{});
}

// Every key of the keyboard, by label, and the finger touch typing gives it; the keys no finger
// is taught for are left out of the tint.
TEST(KeyboardModel, EachKeyHasTheFingerOfTouchTyping) {
    const std::map<Finger, std::vector<std::string>> expected = {
        {Finger::LeftLittle, {"半/全", "1", "Tab", "Q", "英数", "A", "Shift", "Z"}},
        {Finger::LeftRing, {"2", "W", "S", "X"}},
        {Finger::LeftMiddle, {"3", "E", "D", "C"}},
        {Finger::LeftIndex, {"4", "5", "R", "T", "F", "G", "V", "B"}},
        {Finger::RightIndex, {"6", "7", "Y", "U", "H", "J", "N", "M"}},
        {Finger::RightMiddle, {"8", "I", "K", ","}},
        {Finger::RightRing, {"9", "O", "L", "."}},
        {Finger::RightLittle,
         {"0", "-", "^", "¥", "BS", "P", "@", "[", "Enter", ";", ":", "]", "/", "ろ", "Shift"}},
        {Finger::Thumb, {"無変換", "Space", "変換", "かな"}},
        {Finger::None, {"Ctrl", "Win", "Alt", "Alt", "App", "Ctrl"}},
    };
    std::map<Finger, std::vector<std::string>> actual;
    for (const KeyCap& key : JisKeyboard()) {
        actual[key.finger].emplace_back(key.label);
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(JisKeyboard()[static_cast<std::size_t>(LeftShiftKey())].finger, Finger::LeftLittle);
    EXPECT_EQ(JisKeyboard()[static_cast<std::size_t>(RightShiftKey())].finger, Finger::RightLittle);
}

TEST(KeyboardModel, OnlyFAndJCarryTheHomeBump) {
    std::string bumped;
    for (const KeyCap& key : JisKeyboard()) {
        if (HasHomeBump(key)) {
            bumped += key.label;
        }
    }
    EXPECT_EQ(bumped, "FJ");
}

// The keys tile the board without overlapping, so a painter's rectangle of one key never
// covers another.
TEST(KeyboardModel, KeyBoxesDoNotOverlap) {
    const int count = static_cast<int>(JisKeyboard().size());
    for (int a = 0; a < count; ++a) {
        const KeyBox p = KeyBoxOf(a, 36, 0, 2);
        EXPECT_GT(p.width, 0);
        for (int b = a + 1; b < count; ++b) {
            const KeyBox q = KeyBoxOf(b, 36, 0, 2);
            const bool apart = p.left + p.width <= q.left || q.left + q.width <= p.left ||
                               p.top + p.height <= q.top || q.top + q.height <= p.top;
            EXPECT_TRUE(apart) << JisKeyboard()[a].label << " and " << JisKeyboard()[b].label;
        }
    }
}

}  // namespace
