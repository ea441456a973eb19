// The word list from small dictionary files: which common words a drill asks, with their grade,
// romaji and kana keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/base/key_message.h"
#include "engine/drill/word_list.h"
#include "engine/kana/kana_keys.h"
#include "tests/drill/drill_fixture.h"

namespace {

const DrillWord* Find(const std::vector<DrillWord>& words, std::string_view written) {
    const auto found = std::find_if(words.begin(), words.end(),
                                    [&](const DrillWord& word) { return word.written == written; });
    return found == words.end() ? nullptr : &*found;
}

struct WordCase {
    const char* name;
    const char* written;
    // Nothing for a word the list leaves out.
    std::optional<DrillWord> word;
};

class WordListRules : public testing::TestWithParam<WordCase> {
  protected:
    static void SetUpTestSuite() {
        s_fixture = new CDrillFixture;
        s_load = new WordListLoad(LoadWordList(s_fixture->Sources(), {}));
    }
    static void TearDownTestSuite() {
        delete s_load;
        delete s_fixture;
    }
    static CDrillFixture* s_fixture;
    static WordListLoad* s_load;
};
CDrillFixture* WordListRules::s_fixture = nullptr;
WordListLoad* WordListRules::s_load = nullptr;

TEST_P(WordListRules, KeepsTheWordsADrillAsks) {
    const WordCase& c = GetParam();
    ASSERT_EQ(s_load->problem, WordListProblem::None);
    const DrillWord* word = Find(s_load->words, c.written);
    if (!c.word) {
        EXPECT_EQ(word, nullptr) << c.written;
        return;
    }
    ASSERT_NE(word, nullptr) << c.written;
    EXPECT_EQ(word->reading, c.word->reading);
    EXPECT_EQ(word->romaji, c.word->romaji);
    EXPECT_EQ(word->grade, c.word->grade);
    EXPECT_EQ(std::count_if(s_load->words.begin(), s_load->words.end(),
                            [&](const DrillWord& other) { return other.written == c.written; }),
              1);
}

DrillWord Kept(const char* reading, const char* romaji, int grade) {
    return {"", reading, romaji, "", static_cast<std::int8_t>(grade)};
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, WordListRules,
    testing::Values(WordCase{"NounOnce", "学校", Kept("がっこう", "gakkou", 1)},
                    WordCase{"VerbInItsDictionaryForm", "食べる", Kept("たべる", "taberu", 2)},
                    WordCase{"Adjective", "美しい", Kept("うつくしい", "utsukushii", 3)},
                    WordCase{"AdverbInKana", "ゆっくり", Kept("ゆっくり", "yukkuri", 0)},
                    WordCase{"KatakanaReadInHiragana", "コーヒー", Kept("こーひー", "ko-hi-", 0)},
                    WordCase{"EightKanaHighestGrade", "自動販売機",
                             Kept("じどうはんばいき", "jidouhanbaiki", 5)},
                    WordCase{"RepeatMarkAddsNoGrade", "時々", Kept("ときどき", "tokidoki", 2)},
                    WordCase{"NotCommon", "学生", std::nullopt},
                    WordCase{"CommonOnlyInAGloss", "燐", std::nullopt},
                    WordCase{"ConjugatedFormOnly", "食べ", std::nullopt},
                    WordCase{"ProperNoun", "東京", std::nullopt},
                    WordCase{"Number", "三", std::nullopt}, WordCase{"Pronoun", "彼", std::nullopt},
                    WordCase{"OneKana", "手", std::nullopt},
                    WordCase{"NineKana", "コミュニケーション", std::nullopt},
                    WordCase{"ReadingTheDictionaryLacks", "今日", std::nullopt},
                    WordCase{"KanjiWithoutGrade", "嘘", std::nullopt},
                    WordCase{"KanjiForNames", "凛", std::nullopt},
                    WordCase{"FullWidthLetters", "ＣＤ", std::nullopt},
                    WordCase{"NoKanaKeyForTheReading", "ゐる", std::nullopt},
                    WordCase{"NoRomajiForTheReading", "くゎし", std::nullopt}),
    [](const testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

TEST(WordListFromFixture, KanaKeysAreTheKanaKeyboardsKeystrokes) {
    const CDrillFixture fixture;
    const WordListLoad load = LoadWordList(fixture.Sources(), {});
    const DrillWord* school = Find(load.words, "学校");
    ASSERT_NE(school, nullptr);
    // が is か then the voiced mark, っ is Shift and つ.
    const std::string keys{KanaKeystroke('T', false), KanaKeystroke(VK_OEM_3, false),
                           KanaKeystroke('Z', true), KanaKeystroke('B', false),
                           KanaKeystroke('4', false)};
    EXPECT_EQ(school->kanaKeys, keys);
    EXPECT_EQ(DrillKeys(*school, DrillMode::Kana), keys);
    EXPECT_EQ(DrillKeys(*school, DrillMode::Romaji), "gakkou");
}

TEST(WordListFromFixture, CountsTheLineThatDoesNotDecode) {
    const CDrillFixture fixture;
    const WordListLoad load = LoadWordList(fixture.Sources(), {});
    EXPECT_EQ(load.undecodable, 1u);
    EXPECT_EQ(Find(load.words, ""), nullptr);
}

TEST(WordListFromFixture, WithoutKanjidicEveryKanjiIsOfGradeEight) {
    const CDrillFixture fixture;
    std::filesystem::remove(fixture.Sources().kanjidic);
    const WordListLoad load = LoadWordList(fixture.Sources(), {});
    EXPECT_EQ(load.problem, WordListProblem::KanjidicMissing);
    for (const char* written : {"学校", "嘘", "凛", "自動販売機"}) {
        const DrillWord* word = Find(load.words, written);
        ASSERT_NE(word, nullptr) << written;
        EXPECT_EQ(word->grade, 8) << written;
    }
    ASSERT_NE(Find(load.words, "ゆっくり"), nullptr);
    EXPECT_EQ(Find(load.words, "ゆっくり")->grade, 0);
}

struct MissingCase {
    const char* name;
    // Which source to take away.
    std::filesystem::path WordListSources::*source;
    WordListProblem problem;
};

class MissingSource : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingSource, GivesNoWordsAndSaysWhich) {
    const CDrillFixture fixture;
    std::filesystem::remove_all(fixture.Sources().*GetParam().source);
    const WordListLoad load = LoadWordList(fixture.Sources(), fixture.CacheFolder());
    EXPECT_EQ(load.problem, GetParam().problem);
    EXPECT_TRUE(load.words.empty());
    EXPECT_FALSE(std::filesystem::exists(fixture.CacheFile()));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, MissingSource,
    testing::Values(MissingCase{"Edict", &WordListSources::edict, WordListProblem::EdictMissing},
                    MissingCase{"Ipadic", &WordListSources::ipadicFolder,
                                WordListProblem::IpadicMissing}),
    [](const testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

TEST(WordListProgress, RisesToOneAFewTimes) {
    const CDrillFixture fixture;
    std::vector<double> reported;
    LoadWordList(fixture.Sources(), {}, [&](double done) { reported.push_back(done); });
    ASSERT_FALSE(reported.empty());
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_GT(reported.front(), 0.0);
    EXPECT_DOUBLE_EQ(reported.back(), 1.0);
    // EDICT, the two CSVs and kanjidic.
    EXPECT_EQ(reported.size(), 4u);
}

}  // namespace
