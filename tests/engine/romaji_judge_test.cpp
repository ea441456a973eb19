#include <gtest/gtest.h>

#include <string>

#include "engine/romaji/romaji_judge.h"

namespace {

struct SpellingCase {
    const char* name;
    std::string answer;
    std::string typed;
    int hits;
    int misses;
    bool complete;
};

class RomajiJudging : public testing::TestWithParam<SpellingCase> {};

TEST_P(RomajiJudging, AcceptsEverySpellingOfTheKana) {
    const SpellingCase& c = GetParam();
    CRomajiJudge judge;
    judge.Begin(c.answer);
    int hits = 0;
    int misses = 0;
    for (const char key : c.typed) {
        ++(judge.Type(key) ? hits : misses);
    }
    EXPECT_EQ(hits, c.hits);
    EXPECT_EQ(misses, c.misses);
    EXPECT_EQ(judge.IsComplete(), c.complete);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, RomajiJudging,
    testing::Values(
        SpellingCase{"FilesOwnSpelling", "shinbun", "shinbun", 7, 0, true},
        SpellingCase{"KunreiShi", "shinbun", "sinbun", 6, 0, true},
        SpellingCase{"NasalAsNnAndApostrophe", "shinbun", "shin'bunn", 9, 0, true},
        SpellingCase{"NasalAsXn", "shinbun", "sixnbuxn", 8, 0, true},
        SpellingCase{"UnfinishedLineDoesNotComplete", "shinbun", "shinbu", 6, 0, false},
        SpellingCase{"TuForTsu", "tsukue", "tukue", 5, 0, true},
        SpellingCase{"TiForChi", "chikara", "tikara", 6, 0, true},
        SpellingCase{"HuForFu", "fune", "hune", 4, 0, true},
        SpellingCase{"ZiForJi", "jikan", "zikan", 5, 0, true},
        SpellingCase{"SyaForSha", "shashin", "syasin", 6, 0, true},
        SpellingCase{"TyaAndCyaForCha", "ocha ocha", "otya ocya", 9, 0, true},
        SpellingCase{"ZyaAndJyaForJa", "jama jama", "zyama jyama", 11, 0, true},
        SpellingCase{"DuIsNotZu", "tsuzuku", "tsud", 3, 1, false},
        SpellingCase{"DiForDi", "hanadi", "hanadi", 6, 0, true},
        SpellingCase{"DuForDu", "tsuduku", "tuduku", 6, 0, true},
        SpellingCase{"SmallKanaWithX", "kyou", "kixyou", 6, 0, true},
        SpellingCase{"SmallKanaWithL", "kyou", "kilyou", 6, 0, true},
        SpellingCase{"SokuonOnItsOwn", "kitte", "kixtute", 7, 0, true},
        SpellingCase{"SokuonAsLtsu", "kitte", "kiltsute", 8, 0, true},
        SpellingCase{"SokuonAsLtu", "kitte", "kiltute", 7, 0, true},
        SpellingCase{"SokuonBeforeKAsXtu", "kekka", "kextuka", 7, 0, true},
        SpellingCase{"SokuonBeforeCa", "kekka", "kecca", 5, 0, true},
        SpellingCase{"SokuonBeforeChDoublesC", "matcha", "maccha", 6, 0, true},
        SpellingCase{"SokuonBeforeChAsT", "maccha", "matcha", 6, 0, true},
        SpellingCase{"SokuonBeforeTya", "maccha", "mattya", 6, 0, true},
        SpellingCase{"SokuonBeforeSh", "zasshi", "zassi", 5, 0, true},
        SpellingCase{"SokuonBeforeShAsXtu", "zasshi", "zaxtushi", 8, 0, true},
        SpellingCase{"TwoSokuon", "akkka", "axtukka", 7, 0, true},
        SpellingCase{"NasalBeforeVowelNeedsTwoLetters", "kan'i", "kani", 3, 1, false},
        SpellingCase{"NasalBeforeVowelAsNn", "kan'i", "kanni", 5, 0, true},
        SpellingCase{"NasalBeforeYNeedsTwoLetters", "kin'you", "kinyou", 3, 3, false},
        SpellingCase{"NasalBeforeNNeedsTwoLetters", "minnna", "minna", 4, 1, false},
        SpellingCase{"NasalBeforeConsonant", "kanji", "kannji", 6, 0, true},
        SpellingCase{"NasalAtTheEndOfWordsAndLine", "hon hon hon", "hon' honn hon", 13, 0, true},
        SpellingCase{"KannaReadsKanA", "kanna", "kan'a", 5, 0, true},
        SpellingCase{"NoMForTheNasal", "kanpai", "kam", 2, 1, false},
        SpellingCase{"LongVowelMark", "ra-men", "ra-menn", 7, 0, true},
        SpellingCase{"ThiForTexi", "thi-", "texi-", 5, 0, true},
        SpellingCase{"TiStaysChi", "thi", "ti", 1, 1, false},
        SpellingCase{"DhiForDexi", "dhisuku", "dexisuku", 8, 0, true},
        SpellingCase{"FaForHuxa", "fairu", "huxairu", 7, 0, true},
        SpellingCase{"FwaForFa", "fairu", "fwairu", 6, 0, true},
        SpellingCase{"WiForUxi", "wiki", "uxiki", 5, 0, true},
        SpellingCase{"WeForUle", "we", "ule", 3, 0, true},
        SpellingCase{"SheAsSixe", "she", "sixe", 4, 0, true},
        SpellingCase{"CheAsCye", "chekku", "cyekku", 6, 0, true},
        SpellingCase{"JeAsJixe", "je", "jixe", 4, 0, true},
        SpellingCase{"TsaAsTuxa", "tsa", "tuxa", 4, 0, true},
        SpellingCase{"VaAsVuxa", "vaiorin", "vuxaiorinn", 10, 0, true},
        SpellingCase{"CaForKa", "karaoke", "caraoke", 7, 0, true},
        SpellingCase{"EnglishWordStaysStrict", "hello", "hello", 5, 0, true},
        SpellingCase{"EnglishWordRefusesRomaji", "hello", "her", 2, 1, false},
        SpellingCase{"CapitalKeepsAWordStrict", "Tokyo", "Toukyou", 5, 2, true},
        SpellingCase{"LowerCaseWordIsKana", "tokyo", "tokixyo", 7, 0, true},
        SpellingCase{"MixedLine", "Tokyo no tenki", "Tokyo no tennki", 15, 0, true},
        SpellingCase{"MixedLineCapitalNeeded", "Tokyo no tenki", "tokyo", 0, 5, false},
        SpellingCase{"SymbolsAndDigitsStayStrict", "ka, se. 3ku!", "ca, ce. 3qu!", 12, 0, true},
        SpellingCase{"SymbolsAndDigitsAreExact", "ka, 3", "ka,3", 3, 1, false},
        SpellingCase{"UpperCaseKeyMisses", "ka", "Kka", 2, 1, true},
        SpellingCase{"DigitInsideAWordKeepsItStrict", "r2d2", "r2d2", 4, 0, true},
        SpellingCase{"JoinedWordStaysStrict", "e-mail", "e-meiru", 3, 4, false},
        SpellingCase{"NulEndsTheLine", std::string("ka\0ki", 5), "ca", 2, 0, true},
        SpellingCase{"EmptyLineIsWholeAtOnce", "", "a", 0, 1, true},
        SpellingCase{"SecondByteOfAKanjiIsNoWord", "\x82\x61", "a", 0, 1, false}),
    [](const testing::TestParamInfo<SpellingCase>& info) { return std::string(info.param.name); });
// clang-format on

struct RedrawCase {
    const char* name;
    std::string answer;
    std::string typed;
    std::string shown;
};

class AnswerLineRedraw : public testing::TestWithParam<RedrawCase> {};

TEST_P(AnswerLineRedraw, FollowsThePlayerThenTheFilesSpelling) {
    const RedrawCase& c = GetParam();
    CRomajiJudge judge;
    judge.Begin(c.answer);
    for (const char key : c.typed) {
        ASSERT_TRUE(judge.Type(key)) << key;
    }
    EXPECT_EQ(judge.Spelling(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AnswerLineRedraw,
    testing::Values(RedrawCase{"NothingTyped", "shinbun", "", "shinbun"},
                    RedrawCase{"SameAsTheFileSoFar", "shinbun", "sh", "shinbun"},
                    RedrawCase{"KunreiShi", "shinbun", "si", "sinbun"},
                    RedrawCase{"InsideAnAlternative", "shinbun", "s", "shinbun"},
                    RedrawCase{"NasalAsNn", "shinbun", "shinn", "shinnbun"},
                    RedrawCase{"SmallKanaLeadsBackToTheFile", "kyoto", "kix", "kixyoto"},
                    RedrawCase{"StrictTextAfterTheWord", "ocha desu.", "oty", "otya desu."},
                    RedrawCase{"SokuonDoubled", "maccha", "mat", "matcha"}),
    [](const testing::TestParamInfo<RedrawCase>& info) { return std::string(info.param.name); });

}  // namespace
