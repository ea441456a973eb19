// The keyboard that the guide and the heat map draw must be the keyboard the judge reads: each
// key's printed legend against what the key tables type for its code.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "engine/base/key_message.h"
#include "engine/base/key_tables.h"
#include "engine/kana/kana_keys.h"
#include "engine/keyboard/key_legends.h"
#include "engine/keyboard/keyboard_model.h"

namespace {

int KeyLabelled(const char* label) {
    const auto keys = JisKeyboard();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (std::string(keys[i].label) == label) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A key as a JIS keyboard prints it: its legend, what it types, and the Shift character
// printed beside the legend (NUL where none is).
struct LegendCase {
    const char* name;
    const char* label;
    char normal;
    char shifted;
};

std::ostream& operator<<(std::ostream& out, const LegendCase& c) {
    return out << c.name;
}

class PrintedLegend : public testing::TestWithParam<LegendCase> {};

TEST_P(PrintedLegend, IsWhatTheJudgingTablesTypeForTheKey) {
    const LegendCase& c = GetParam();
    const int key = KeyLabelled(c.label);
    ASSERT_GE(key, 0);
    const KeyCap& cap = JisKeyboard()[static_cast<std::size_t>(key)];
    EXPECT_EQ(KeyCharacter(cap.code, false), c.normal);
    EXPECT_EQ(KeyCharacter(cap.code, true), c.shifted == 0 ? ' ' : c.shifted);
    EXPECT_EQ(cap.normal, c.normal);
    EXPECT_EQ(cap.shifted, c.shifted);
    EXPECT_EQ(CKeyLegends().ShiftedMark(key), c.shifted == 0 ? "" : std::string(1, c.shifted));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, PrintedLegend,
    testing::Values(
        LegendCase{"Digit1", "1", '1', '!'}, LegendCase{"Digit2", "2", '2', '"'},
        LegendCase{"Digit7", "7", '7', '\''}, LegendCase{"Digit0", "0", '0', 0},
        LegendCase{"Minus", "-", '-', '='}, LegendCase{"Caret", "^", '^', '~'},
        LegendCase{"Yen", "¥", '\\', '|'}, LegendCase{"At", "@", '@', '`'},
        LegendCase{"OpenBracket", "[", '[', '{'}, LegendCase{"Semicolon", ";", ';', '+'},
        LegendCase{"Colon", ":", ':', '*'}, LegendCase{"CloseBracket", "]", ']', '}'},
        LegendCase{"Comma", ",", ',', '<'}, LegendCase{"Period", ".", '.', '>'},
        LegendCase{"Slash", "/", '/', '?'}, LegendCase{"Ro", "ろ", '\\', '_'}),
    [](const testing::TestParamInfo<LegendCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(PrintedLegend, EveryOneCharacterLegendIsWhatItsKeyTypes) {
    for (const KeyCap& cap : JisKeyboard()) {
        const std::string label = cap.label;
        if (label.size() != 1) {
            continue;
        }
        const char printed = label[0];
        const bool letter = std::isupper(static_cast<unsigned char>(printed)) != 0;
        // A letter key prints its capital and types the small letter without Shift.
        const char typed = letter ? static_cast<char>(std::tolower(printed)) : printed;
        EXPECT_EQ(KeyCharacter(cap.code, false), typed) << label;
        if (letter) {
            EXPECT_EQ(KeyCharacter(cap.code, true), printed) << label;
        }
    }
}

TEST(PrintedLegend, KeysWithoutACharacterTypeNothingOfTheirOwn) {
    for (const char* label : {"半/全", "BS", "Tab", "英数", "Shift", "Ctrl", "Win", "Alt", "無変換",
                              "変換", "かな", "App"}) {
        const KeyCap& cap = JisKeyboard()[static_cast<std::size_t>(KeyLabelled(label))];
        EXPECT_EQ(cap.normal, 0) << label;
        EXPECT_EQ(cap.shifted, 0) << label;
        EXPECT_EQ(KeyCharacter(cap.code, false), ' ') << label;
    }
    const KeyCap& enter = JisKeyboard()[static_cast<std::size_t>(KeyOfCode(VK_RETURN))];
    EXPECT_EQ(enter.normal, static_cast<char>(kEnterCharacter));
}

// Kana input names its keys by the codes of the same tables: every kana key is a key of the
// drawn keyboard that types a character of its own.
TEST(PrintedLegend, EveryKanaKeyIsAKeyOfTheModelThatTypes) {
    for (const KanaKey& kana : KanaKeyTable()) {
        const int key = KeyOfCode(kana.virtualKey);
        ASSERT_GE(key, 0) << int{kana.virtualKey};
        EXPECT_NE(JisKeyboard()[static_cast<std::size_t>(key)].normal, 0) << int{kana.virtualKey};
        EXPECT_NE(KeyCharacter(kana.virtualKey, false), ' ') << int{kana.virtualKey};
    }
}

}  // namespace
