#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/kana/kana_keys.h"
#include "tests/engine/support/kana_key_names.h"

namespace {

struct KanaKeysRow {
    const char* name;
    char32_t kana;
    // Key names as KanaKeysNamed reads them; empty for a character no key types.
    const char* keys;
};

class KanaToKeystrokes : public testing::TestWithParam<KanaKeysRow> {};

TEST_P(KanaToKeystrokes, GivesTheKeysOfTheJisKanaBoard) {
    const KanaStrokes strokes = StrokesOfKana(GetParam().kana);
    std::vector<PhysicalKeystroke> keys;
    for (const char stroke : {strokes.first, strokes.second}) {
        if (stroke != 0) {
            keys.push_back(PhysicalKeyOf(stroke));
        }
    }
    const std::vector<PhysicalKeystroke> expected = KanaKeysNamed(GetParam().keys);
    ASSERT_EQ(keys.size(), expected.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].virtualKey, expected[i].virtualKey) << "stroke " << i;
        EXPECT_EQ(keys[i].shift, expected[i].shift) << "stroke " << i;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Plain, KanaToKeystrokes,
    testing::Values(
        KanaKeysRow{"Nu", U'ぬ', "1"}, KanaKeysRow{"Fu", U'ふ', "2"}, KanaKeysRow{"A", U'あ', "3"},
        KanaKeysRow{"U", U'う', "4"}, KanaKeysRow{"E", U'え', "5"}, KanaKeysRow{"O", U'お', "6"},
        KanaKeysRow{"Ya", U'や', "7"}, KanaKeysRow{"Yu", U'ゆ', "8"}, KanaKeysRow{"Yo", U'よ', "9"},
        KanaKeysRow{"Wa", U'わ', "0"}, KanaKeysRow{"Ho", U'ほ', "-"}, KanaKeysRow{"He", U'へ', "^"},
        KanaKeysRow{"Long", U'ー', "¥"}, KanaKeysRow{"Ta", U'た', "Q"}, KanaKeysRow{"Te", U'て', "W"},
        KanaKeysRow{"I", U'い', "E"}, KanaKeysRow{"Su", U'す', "R"}, KanaKeysRow{"Ka", U'か', "T"},
        KanaKeysRow{"N", U'ん', "Y"}, KanaKeysRow{"Na", U'な', "U"}, KanaKeysRow{"Ni", U'に', "I"},
        KanaKeysRow{"Ra", U'ら', "O"}, KanaKeysRow{"Se", U'せ', "P"},
        KanaKeysRow{"Voiced", U'゛', "@"}, KanaKeysRow{"SemiVoiced", U'゜', "["},
        KanaKeysRow{"Chi", U'ち', "A"}, KanaKeysRow{"To", U'と', "S"}, KanaKeysRow{"Shi", U'し', "D"},
        KanaKeysRow{"Ha", U'は', "F"}, KanaKeysRow{"Ki", U'き', "G"}, KanaKeysRow{"Ku", U'く', "H"},
        KanaKeysRow{"Ma", U'ま', "J"}, KanaKeysRow{"No", U'の', "K"}, KanaKeysRow{"Ri", U'り', "L"},
        KanaKeysRow{"Re", U'れ', ";"}, KanaKeysRow{"Ke", U'け', ":"}, KanaKeysRow{"Mu", U'む', "]"},
        KanaKeysRow{"Tsu", U'つ', "Z"}, KanaKeysRow{"Sa", U'さ', "X"}, KanaKeysRow{"So", U'そ', "C"},
        KanaKeysRow{"Hi", U'ひ', "V"}, KanaKeysRow{"Ko", U'こ', "B"}, KanaKeysRow{"Mi", U'み', "N"},
        KanaKeysRow{"Mo", U'も', "M"}, KanaKeysRow{"Ne", U'ね', ","}, KanaKeysRow{"Ru", U'る', "."},
        KanaKeysRow{"Me", U'め', "/"}, KanaKeysRow{"Ro", U'ろ', "ろ"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Shifted, KanaToKeystrokes,
    testing::Values(
        KanaKeysRow{"SmallA", U'ぁ', "+3"}, KanaKeysRow{"SmallI", U'ぃ', "+E"},
        KanaKeysRow{"SmallU", U'ぅ', "+4"}, KanaKeysRow{"SmallE", U'ぇ', "+5"},
        KanaKeysRow{"SmallO", U'ぉ', "+6"}, KanaKeysRow{"SmallYa", U'ゃ', "+7"},
        KanaKeysRow{"SmallYu", U'ゅ', "+8"}, KanaKeysRow{"SmallYo", U'ょ', "+9"},
        KanaKeysRow{"SmallTsu", U'っ', "+Z"}, KanaKeysRow{"Wo", U'を', "+0"},
        KanaKeysRow{"Comma", U'、', "+,"}, KanaKeysRow{"FullStop", U'。', "+."},
        KanaKeysRow{"MiddleDot", U'・', "+/"}, KanaKeysRow{"OpenQuote", U'「', "+["},
        KanaKeysRow{"CloseQuote", U'」', "+]"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Voiced, KanaToKeystrokes,
    testing::Values(
        KanaKeysRow{"Ga", U'が', "T @"}, KanaKeysRow{"Gi", U'ぎ', "G @"},
        KanaKeysRow{"Gu", U'ぐ', "H @"}, KanaKeysRow{"Ge", U'げ', ": @"},
        KanaKeysRow{"Go", U'ご', "B @"}, KanaKeysRow{"Za", U'ざ', "X @"},
        KanaKeysRow{"Ji", U'じ', "D @"}, KanaKeysRow{"Zu", U'ず', "R @"},
        KanaKeysRow{"Ze", U'ぜ', "P @"}, KanaKeysRow{"Zo", U'ぞ', "C @"},
        KanaKeysRow{"Da", U'だ', "Q @"}, KanaKeysRow{"Di", U'ぢ', "A @"},
        KanaKeysRow{"Du", U'づ', "Z @"}, KanaKeysRow{"De", U'で', "W @"},
        KanaKeysRow{"Do", U'ど', "S @"}, KanaKeysRow{"Ba", U'ば', "F @"},
        KanaKeysRow{"Bi", U'び', "V @"}, KanaKeysRow{"Bu", U'ぶ', "2 @"},
        KanaKeysRow{"Be", U'べ', "^ @"}, KanaKeysRow{"Bo", U'ぼ', "- @"},
        KanaKeysRow{"Vu", U'ゔ', "4 @"},
        KanaKeysRow{"Pa", U'ぱ', "F ["}, KanaKeysRow{"Pi", U'ぴ', "V ["},
        KanaKeysRow{"Pu", U'ぷ', "2 ["}, KanaKeysRow{"Pe", U'ぺ', "^ ["},
        KanaKeysRow{"Po", U'ぽ', "- ["}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    NoKey, KanaToKeystrokes,
    testing::Values(
        KanaKeysRow{"Wi", U'ゐ', ""}, KanaKeysRow{"SmallWa", U'ゎ', ""},
        KanaKeysRow{"Katakana", U'カ', ""}, KanaKeysRow{"Latin", U'a', ""},
        KanaKeysRow{"Space", U' ', ""}, KanaKeysRow{"Kanji", U'日', ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The seam's codes stand for physical keys: two keys that type the same character are apart.
TEST(KanaKeystrokes, YenAndRoAreTwoKeystrokesAndOtherKeysAreNone) {
    EXPECT_NE(KanaKeystroke(220, false), KanaKeystroke(226, false));
    EXPECT_EQ(KanaOfKeystroke(KanaKeystroke(220, false)), U'ー');
    EXPECT_EQ(KanaOfKeystroke(KanaKeystroke(226, false)), U'ろ');
    for (const std::uint32_t other : {32u, 13u, 9u, 8u, 112u, 96u, 0u, 255u, 100000u}) {
        EXPECT_EQ(KanaKeystroke(other, false), kOtherKeystroke) << other;
        EXPECT_EQ(KanaKeystroke(other, true), kOtherKeystroke) << other;
    }
    EXPECT_EQ(KanaOfKeystroke(kOtherKeystroke), 0u);
    EXPECT_EQ(PhysicalKeyOf(kOtherKeystroke).virtualKey, 0u);
    // Shift on a key with no Shift kana is a keystroke of its own that types nothing.
    EXPECT_NE(KanaKeystroke('Q', true), KanaKeystroke('Q', false));
    EXPECT_EQ(KanaOfKeystroke(KanaKeystroke('Q', true)), 0u);
}

// Every keystroke is a byte apart from Enter and from the judge's end of line, so the game's
// key counts can hold them.
TEST(KanaKeystrokes, EveryKeyAndShiftIsOneCodeThatNamesItBack) {
    std::vector<char> seen;
    for (const KanaKey& key : KanaKeyTable()) {
        for (const bool shift : {false, true}) {
            const char stroke = KanaKeystroke(key.virtualKey, shift);
            EXPECT_GE(static_cast<unsigned char>(stroke), 0x20);
            EXPECT_LT(static_cast<unsigned char>(stroke), 0x80);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), stroke), 0);
            seen.push_back(stroke);
            EXPECT_EQ(PhysicalKeyOf(stroke).virtualKey, key.virtualKey);
            EXPECT_EQ(PhysicalKeyOf(stroke).shift, shift);
        }
    }
    EXPECT_EQ(seen.size(), 96u);
}

}  // namespace
