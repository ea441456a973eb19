// The judge of other romaji spellings on answer words of a megabyte: set up and judged in time
// and memory that grow with the word's length, with runs of sokuons and of n as long as the word.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/romaji/romaji_judge.h"

namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// The piece repeated over a megabyte, between the two ends.
std::string Word(std::string_view first, std::string_view piece, std::string_view last) {
    std::string text(first);
    while (text.size() < kMegabyte) {
        text += piece;
    }
    text += last;
    return text;
}

struct LongWordCase {
    const char* name;
    std::string answer;
    // Typed first, in another spelling than the file's; the rest of the word follows as the
    // redrawn line shows it.
    std::string typedFirst;
    std::string shownAfterwards;
};

class RomajiLongWord : public testing::TestWithParam<LongWordCase> {};

TEST_P(RomajiLongWord, IsTypedToItsEndAlongTheRedrawnLine) {
    const LongWordCase& c = GetParam();
    CRomajiJudge judge;
    judge.Begin(c.answer);
    for (const char key : c.typedFirst) {
        ASSERT_TRUE(judge.Type(key)) << key;
    }
    const std::string shown = judge.Spelling();
    ASSERT_EQ(shown.substr(0, c.shownAfterwards.size()), c.shownAfterwards);
    for (std::size_t at = c.typedFirst.size(); at < shown.size(); ++at) {
        ASSERT_EQ(judge.Due(), shown[at]) << "at " << at;
        ASSERT_TRUE(judge.Type(shown[at])) << "at " << at;
    }
    EXPECT_TRUE(judge.IsComplete());
    EXPECT_EQ(judge.Due(), '\0');
    EXPECT_EQ(judge.Spelling(), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Words, RomajiLongWord,
    testing::Values(
        LongWordCase{"Syllables", Word("", "kyouhashinbunwoyondekara", ""), "kixyouhasi",
                     "kixyouhasinbunwoyondekarakyou"},
        // One sokuon after another until the last letters: each doubles the same consonant.
        LongWordCase{"RunOfSokuons", Word("", "k", "a"), "xtuc", "xtuccccc"},
        LongWordCase{"RunOfSokuonsBeforeCh", Word("a", "t", "chi"), "altuc", "altucccc"},
        // Each pair of n is one nasal; the last single n before a consonant another.
        LongWordCase{"RunOfNasals", Word("", "n", "ka"), "n'xn", "n'xnnnnn"}),
    [](const testing::TestParamInfo<LongWordCase>& info) { return std::string(info.param.name); });

}  // namespace
