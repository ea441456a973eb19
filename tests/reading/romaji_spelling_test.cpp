// Kana spelled as an input method types them, with the rules of ん and っ that depend on the
// next kana.
#include <gtest/gtest.h>

#include <string>

#include "engine/reading/romaji_spelling.h"
#include "engine/romaji/romaji_reader.h"

namespace {

struct SpellingCase {
    const char* name;
    std::u32string kana;
    std::string romaji;
};

class KanaSpelling : public testing::TestWithParam<SpellingCase> {};

TEST_P(KanaSpelling, TypedAsAnInputMethodReadsIt) {
    const SpellingCase& c = GetParam();
    EXPECT_EQ(SpellWord(c.kana), c.romaji);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, KanaSpelling,
    testing::Values(SpellingCase{"Hepburn", U"しちつふじ", "shichitsufuji"},
                    SpellingCase{"Combinations", U"しゃちゃじゃ", "shachaja"},
                    SpellingCase{"NasalAtTheEnd", U"ほん", "hon"},
                    SpellingCase{"NasalBeforeConsonant", U"しんぶん", "shinbun"},
                    SpellingCase{"NasalBeforeVowel", U"げんいん", "gennin"},
                    SpellingCase{"NasalBeforeY", U"こんや", "konnya"},
                    SpellingCase{"NasalBeforeN", U"さんにん", "sannnin"},
                    SpellingCase{"NasalBeforeAscii", U"ん1", "n1"},
                    SpellingCase{"SokuonDoubles", U"きって", "kitte"},
                    SpellingCase{"SokuonBeforeSh", U"ざっし", "zasshi"},
                    SpellingCase{"SokuonBeforeCh", U"まっちゃ", "maccha"},
                    SpellingCase{"SokuonBeforeVowel", U"あっあ", "axtsua"},
                    SpellingCase{"SokuonAtTheEnd", U"あっ", "axtsu"},
                    SpellingCase{"SokuonBeforeNasal", U"っんあ", "xtsunna"},
                    SpellingCase{"LongVowelMark", U"らーめん", "ra-men"},
                    SpellingCase{"Particles", U"はへを", "hahewo"},
                    SpellingCase{"DiAndDu", U"ぢづ", "didu"},
                    SpellingCase{"SmallVowelAfterKana", U"ふぁうぃ", "fawi"},
                    SpellingCase{"AsciiKept", U"10じ", "10ji"}),
    [](const testing::TestParamInfo<SpellingCase>& info) { return std::string(info.param.name); });

TEST(KanaSpellingRoundTrip, EveryWordReadsBackAsItsKana) {
    for (const std::u32string kana :
         {U"きって", U"まっちゃ", U"さんにん", U"こんや", U"げんいん", U"らーめん", U"ぢづ"}) {
        EXPECT_EQ(ReadRomajiWord(SpellWord(kana), SmallKana::Refused), kana) << SpellWord(kana);
    }
}

TEST(KanaSpellingKatakana, KatakanaBecomesHiragana) {
    EXPECT_EQ(ToHiragana(U'ア'), U'あ');
    EXPECT_EQ(ToHiragana(U'ヴ'), U'ゔ');
    EXPECT_EQ(ToHiragana(U'ー'), U'ー');
    EXPECT_EQ(ToHiragana(U'a'), U'a');
}

}  // namespace
