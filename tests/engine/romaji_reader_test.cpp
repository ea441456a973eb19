#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/romaji/kana_spellings.h"
#include "engine/romaji/kana_table.h"
#include "engine/romaji/romaji_reader.h"

namespace {

struct WordCase {
    const char* name;
    std::string word;
    SmallKana small;
    std::optional<std::u32string> kana;
};

class RomajiWordReading : public testing::TestWithParam<WordCase> {};

TEST_P(RomajiWordReading, ReadsAsAnInputMethodWould) {
    const WordCase& c = GetParam();
    EXPECT_EQ(ReadRomajiWord(c.word, c.small), c.kana);
}

constexpr SmallKana kFile = SmallKana::Refused;
constexpr SmallKana kPlayer = SmallKana::Accepted;

INSTANTIATE_TEST_SUITE_P(
    Words, RomajiWordReading,
    testing::Values(WordCase{"Plain", "shinbun", kFile, U"しんぶん"},
                    WordCase{"NasalBeforeVowelIsNn", "kanna", kFile, U"かんあ"},
                    WordCase{"NasalWithApostrophe", "kan'i", kFile, U"かんい"},
                    WordCase{"SingleNBeforeVowelIsNa", "kana", kFile, U"かな"},
                    WordCase{"SingleNAtTheEnd", "hon", kFile, U"ほん"},
                    WordCase{"SingleNBeforeYIsNothing", "kinyx", kFile, std::nullopt},
                    WordCase{"DoubledConsonant", "kitte", kFile, U"きって"},
                    WordCase{"TBeforeCh", "matcha", kFile, U"まっちゃ"},
                    WordCase{"DoubledConsonantAtTheEndIsNothing", "akk", kFile, std::nullopt},
                    WordCase{"LongVowelMark", "ra-men", kFile, U"らーめん"},
                    WordCase{"SmallKanaRefusedFromTheFile", "kixya", kFile, std::nullopt},
                    WordCase{"SmallKanaFromThePlayer", "kixya", kPlayer, U"きゃ"},
                    WordCase{"XnFromThePlayer", "xn", kPlayer, U"ん"},
                    WordCase{"EnglishIsNoRomaji", "hello", kFile, std::nullopt},
                    WordCase{"ApostropheAloneIsNothing", "'", kFile, std::nullopt}),
    [](const testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

std::vector<std::string> Pieces(std::string_view answer) {
    std::vector<std::string> pieces;
    for (const AnswerPiece& piece : ReadAnswerLine(answer)) {
        pieces.push_back((piece.kana.empty() ? "text:" : "kana:") + std::string(piece.text));
    }
    return pieces;
}

TEST(AnswerLineReading, CutsWordsFromTheTextBetween) {
    EXPECT_EQ(Pieces("Tokyo no tenki"),
              (std::vector<std::string>{"text:Tokyo ", "kana:no", "text: ", "kana:tenki"}));
    EXPECT_EQ(Pieces("C3PO, hello!"), (std::vector<std::string>{"text:C3PO, hello!"}));
    EXPECT_EQ(Pieces("a-b ka"), (std::vector<std::string>{"text:a-b ", "kana:ka"}));
    // The second byte of a two-byte character is a letter here, but no word.
    EXPECT_EQ(Pieces("\x82\x61ka"), (std::vector<std::string>{"text:\x82\x61", "kana:ka"}));
    EXPECT_EQ(Pieces(std::string_view("ka\0ki", 5)), (std::vector<std::string>{"kana:ka"}));
    EXPECT_TRUE(Pieces("").empty());
}

// The reader takes the longest spelling that matches; that is only right while no spelling is
// the beginning of another, and while each spelling types one kana.
TEST(KanaSpellingTable, NoSpellingBeginsAnotherOrIsInTwoRows) {
    std::set<std::string> spellings;
    for (const KanaSpellings& row : KanaSpellingTable()) {
        std::string_view list = row.spellings;
        while (!list.empty()) {
            const std::size_t space = list.find(' ');
            const std::string spelling(list.substr(0, space));
            EXPECT_TRUE(spellings.insert(spelling).second) << spelling;
            EXPECT_LE(spelling.size(), CKanaTable::kLongestSpelling) << spelling;
            list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
        }
    }
    for (const std::string& spelling : spellings) {
        const auto next = spellings.upper_bound(spelling);
        if (next != spellings.end()) {
            EXPECT_NE(next->rfind(spelling, 0), 0u) << spelling << " begins " << *next;
        }
    }
}

}  // namespace
