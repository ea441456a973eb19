#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/key_message.h"
#include "engine/base/text_encoding.h"
#include "engine/kana/kana_keys.h"
#include "engine/kana/kana_legends.h"
#include "engine/keyboard/keyboard_model.h"

namespace {

struct LitKeysRow {
    const char* name;
    char32_t kana;
    // The virtual-key code lit for each keystroke, and the Shift lit with it.
    std::vector<std::pair<std::uint32_t, int>> lit;
};

class KanaKeystrokesLight : public testing::TestWithParam<LitKeysRow> {};

TEST_P(KanaKeystrokesLight, TheirPhysicalKeyAndTheOtherHandsShift) {
    const KanaStrokes strokes = StrokesOfKana(GetParam().kana);
    std::vector<KeyStroke> lit;
    for (const char stroke : {strokes.first, strokes.second}) {
        if (stroke != 0) {
            lit.push_back(KanaGuideStroke(stroke));
        }
    }
    std::vector<KeyStroke> expected;
    for (const auto& [code, shift] : GetParam().lit) {
        expected.push_back({KeyOfCode(code), shift});
    }
    EXPECT_EQ(lit, expected);
}

const int kNoShift = -1;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kana, KanaKeystrokesLight,
    testing::Values(
        LitKeysRow{"Plain", U'か', {{'T', kNoShift}}},
        LitKeysRow{"Voiced", U'が', {{'T', kNoShift}, {192, kNoShift}}},
        LitKeysRow{"SemiVoiced", U'ぱ', {{'F', kNoShift}, {219, kNoShift}}},
        LitKeysRow{"SmallOfTheLeftHand", U'ぁ', {{'3', RightShiftKey()}}},
        LitKeysRow{"SmallTsu", U'っ', {{'Z', RightShiftKey()}}},
        LitKeysRow{"SmallOfTheRightHand", U'ょ', {{'9', LeftShiftKey()}}},
        LitKeysRow{"Wo", U'を', {{'0', LeftShiftKey()}}},
        LitKeysRow{"OpeningBracket", U'「', {{219, LeftShiftKey()}}},
        LitKeysRow{"FullStop", U'。', {{190, LeftShiftKey()}}},
        LitKeysRow{"LongVowelOnYen", U'ー', {{220, kNoShift}}},
        LitKeysRow{"Ro", U'ろ', {{226, kNoShift}}},
        LitKeysRow{"Vu", U'ゔ', {{'4', kNoShift}, {192, kNoShift}}}),
    [](const testing::TestParamInfo<LitKeysRow>& info) { return std::string(info.param.name); });
// clang-format on

TEST(KanaGuideStroke, LightsEnterOnceTheLineIsTypedAndNothingForOtherKeys) {
    EXPECT_EQ(KanaGuideStroke('\0'), (KeyStroke{KeyOfCode(VK_RETURN), -1}));
    EXPECT_EQ(KanaGuideStroke(kOtherKeystroke), KeyStroke{});
}

TEST(KanaKeyLegends, KanaKeysShowTheirKanaAndOthersTheirJisName) {
    const CKeyLegends& legends = KanaKeyLegends();
    for (int index = 0; index < static_cast<int>(JisKeyboard().size()); ++index) {
        const KeyCap& cap = JisKeyboard()[static_cast<std::size_t>(index)];
        std::string kana;
        if (const char32_t c = KanaOfKeystroke(KanaKeystroke(cap.code, false))) {
            AppendUtf8(kana, c);
        }
        EXPECT_EQ(legends.Label(index), kana.empty() ? cap.label : kana) << cap.label;
    }
    struct Shown {
        std::uint32_t code;
        const char* label;
        const char* mark;
    };
    for (const Shown& shown : {Shown{'1', "ぬ", ""}, Shown{'0', "わ", "を"}, Shown{219, "゜", "「"},
                               Shown{190, "る", "。"}, Shown{'Z', "つ", "っ"}, Shown{226, "ろ", ""},
                               Shown{VK_RETURN, "Enter", ""}, Shown{VK_SPACE, "Space", ""}}) {
        const int index = KeyOfCode(shown.code);
        EXPECT_EQ(legends.Label(index), shown.label) << shown.code;
        EXPECT_EQ(legends.ShiftedMark(index), shown.mark) << shown.code;
    }
    // Kana legends type no character, so no character lights a key through them.
    EXPECT_EQ(legends.StrokeFor('a'), KeyStroke{});
}

}  // namespace
