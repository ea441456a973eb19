// The words of a drill's questions: the joined keys only, the focus key in every word when
// enough words hold it, no word again within the latest 50, the player's grades first, and as
// many words as fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/drill/drill_words.h"

namespace {

DrillWord Word(std::string romaji, std::int8_t grade = 0) {
    return {romaji, "", romaji, "", grade};
}

// Distinct words of the letters given, each of the first letter and len more.
void AddWords(std::vector<DrillWord>& words, std::string_view letters, int count,
              std::int8_t grade = 0) {
    for (int n = 0; n < count; ++n) {
        std::string romaji(1, letters[0]);
        for (int rest = n + 1; rest > 0; rest /= static_cast<int>(letters.size())) {
            romaji += letters[static_cast<std::size_t>(rest) % letters.size()];
        }
        words.push_back(Word(romaji, grade));
    }
}

bool Never(const std::vector<const DrillWord*>&) {
    return false;
}
bool Always(const std::vector<const DrillWord*>&) {
    return true;
}

class DrillWords : public testing::Test {
  protected:
    CDrillWordChooser Chooser(const CDrillPlan& plan, char focus, std::int32_t grade = 8) {
        return CDrillWordChooser(words, plan, focus, grade, [this] { return random(); });
    }
    // The words of questions of kLeastQuestionWords words each.
    std::vector<const DrillWord*> Draw(CDrillWordChooser& chooser, int questions) {
        std::vector<const DrillWord*> drawn;
        for (int q = 0; q < questions; ++q) {
            const auto question = chooser.NextQuestion(Never);
            EXPECT_EQ(question.size(), kLeastQuestionWords);
            drawn.insert(drawn.end(), question.begin(), question.end());
        }
        return drawn;
    }

    std::vector<DrillWord> words;
    std::mt19937 random{7};
};

TEST_F(DrillWords, OnlyJoinedKeys) {
    // 150 words of a, i, u, n, the start keys, and 50 needing k and s.
    AddWords(words, "aiun", 150);
    AddWords(words, "kaisu", 50);
    const CDrillPlan plan(words, DrillMode::Romaji, "");
    ASSERT_EQ(plan.Joined(), "aiun");
    CDrillWordChooser chooser = Chooser(plan, plan.Focus(CKeyMastery(DrillMode::Romaji, {})));
    for (const DrillWord* word : Draw(chooser, 100)) {
        EXPECT_EQ(word->romaji.find_first_not_of(plan.Joined()), std::string::npos) << word->romaji;
    }
}

struct FocusCase {
    const char* name;
    int holding;
    bool focused;
};

class DrillFocusWords : public DrillWords, public testing::WithParamInterface<FocusCase> {};

TEST_P(DrillFocusWords, EveryWordHoldsTheFocusWhenEnoughDo) {
    AddWords(words, "aiu", 200);
    // Words of n with a single other letter, so that no word of the 200 holds n.
    AddWords(words, "nai", GetParam().holding);
    const CDrillPlan plan(words, DrillMode::Romaji, "aiun");
    CDrillWordChooser chooser = Chooser(plan, 'n');
    EXPECT_EQ(chooser.Focused(), GetParam().focused);
    const int pool = GetParam().focused ? GetParam().holding : 200 + GetParam().holding;
    EXPECT_EQ(chooser.Words(), static_cast<std::size_t>(pool));
    const auto drawn = Draw(chooser, 50);
    const auto holding = std::count_if(drawn.begin(), drawn.end(), [](const DrillWord* word) {
        return word->romaji.find('n') != std::string::npos;
    });
    if (GetParam().focused) {
        EXPECT_EQ(holding, static_cast<long>(drawn.size()));
    } else {
        EXPECT_LT(holding, static_cast<long>(drawn.size()) / 2) << "the focus is not forced";
    }
}

INSTANTIATE_TEST_SUITE_P(Words, DrillFocusWords,
                         testing::Values(FocusCase{"Twenty", 20, true},
                                         FocusCase{"Many", 300, true},
                                         FocusCase{"Nineteen", 19, false}),
                         [](const testing::TestParamInfo<FocusCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DrillWords, NoWordAgainWithinTheLatestFifty) {
    AddWords(words, "aiu", 55);
    const CDrillPlan plan(words, DrillMode::Romaji, "");
    CDrillWordChooser chooser = Chooser(plan, 0);
    ASSERT_EQ(chooser.Words(), 55u);
    const auto drawn = Draw(chooser, 200);
    std::map<const DrillWord*, std::size_t> last;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (const auto seen = last.find(drawn[i]); seen != last.end()) {
            EXPECT_GE(i - seen->second, kRecentWords) << drawn[i]->romaji << " at " << i;
        }
        last[drawn[i]] = i;
    }
}

// Each drill draws from a chooser of its own, whose focus and pool may differ from the last's.
TEST_F(DrillWords, NoWordAgainWithinTheLatestFiftyOfTheDrillBefore) {
    AddWords(words, "aiu", 60);
    const CDrillPlan plan(words, DrillMode::Romaji, "");
    CDrillWordChooser first = Chooser(plan, 0);
    const auto before = Draw(first, 10);
    const std::deque<std::string> latest = first.Latest();
    ASSERT_EQ(latest.size(), before.size());
    EXPECT_EQ(latest.back(), before.back()->written);
    CDrillWordChooser next = Chooser(plan, 0);
    next.FollowLatest(latest);
    const std::set<const DrillWord*> earlier(before.begin(), before.end());
    for (const DrillWord* word : Draw(next, 6)) {
        EXPECT_FALSE(earlier.count(word)) << word->romaji << " again in the next drill";
    }
}

TEST_F(DrillWords, TooFewWordsStillMakeQuestions) {
    words = {Word("ai"), Word("ia")};
    const CDrillPlan plan(words, DrillMode::Romaji, "");
    CDrillWordChooser chooser = Chooser(plan, 'a');
    EXPECT_FALSE(chooser.Focused());
    const auto drawn = Draw(chooser, 4);
    // The one chosen longest ago comes when every word is among the latest.
    for (std::size_t i = 2; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i], drawn[i - 2]);
        EXPECT_NE(drawn[i], drawn[i - 1]);
    }
}

TEST_F(DrillWords, PreferredGradesFirst) {
    AddWords(words, "aiu", 60, 3);
    AddWords(words, "aiu", 60, 6);
    AddWords(words, "iau", 60, 0);
    const CDrillPlan plan(words, DrillMode::Romaji, "");
    CDrillWordChooser chooser = Chooser(plan, 0, 3);
    for (const DrillWord* word : Draw(chooser, 100)) {
        EXPECT_LE(word->grade, 3) << word->romaji;
    }
}

TEST_F(DrillWords, OtherGradesWhenTooFewArePreferred) {
    AddWords(words, "aiu", 10, 1);
    AddWords(words, "iau", 100, 8);
    const CDrillPlan plan(words, DrillMode::Romaji, "");
    CDrillWordChooser chooser = Chooser(plan, 0, 1);
    const auto drawn = Draw(chooser, 16);
    std::set<const DrillWord*> distinct(drawn.begin(), drawn.end());
    EXPECT_EQ(distinct.size(), drawn.size()) << "others come before a repeat";
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.begin() + 10,
                            [](const DrillWord* word) { return word->grade == 1; }));
}

TEST_F(DrillWords, AsManyWordsAsFit) {
    AddWords(words, "aiu", 200);
    const CDrillPlan plan(words, DrillMode::Romaji, "");
    CDrillWordChooser chooser = Chooser(plan, 0);
    EXPECT_EQ(chooser.NextQuestion(Never).size(), kLeastQuestionWords);
    EXPECT_EQ(chooser.NextQuestion(Always).size(), kMostQuestionWords);
    const auto five = [](const std::vector<const DrillWord*>& w) { return w.size() <= 5; };
    EXPECT_EQ(chooser.NextQuestion(five).size(), 5u);

    words.clear();
    const CDrillPlan empty(words, DrillMode::Romaji, "");
    CDrillWordChooser none = Chooser(empty, 0);
    EXPECT_TRUE(none.NextQuestion(Always).empty());
}

struct FitCase {
    const char* name;
    std::vector<DrillWord> words;
    DrillMode mode;
    bool fits;
};

class DefaultFit : public testing::TestWithParam<FitCase> {};

TEST_P(DefaultFit, QuestionAndAnswerWithinTheirLines) {
    std::vector<const DrillWord*> words;
    for (const DrillWord& word : GetParam().words) {
        words.push_back(&word);
    }
    EXPECT_EQ(FitsQuestionLine(words, GetParam().mode), GetParam().fits);
}

// 学校 is 4 columns and gakkou 6 keys: 6 of them with the 5 spaces between are 29 columns, 41
// keys; ｶﾞｯｺｳ half-width is 5 columns.
const DrillWord kGakkou{"学校", "がっこう", "gakkou", "abcd", 1};
const DrillWord kLong{"学校学校学校学校学校学校学校学校学", "", "a", "a", 1};
const DrillWord kHalfWidth{"ｶﾞｯｺｳｶﾞｯｺｳｶﾞｯｺｳｶﾞｯｺｳｶﾞｯｺｳｶﾞｯｺｳｶﾞｯｺｳ", "", "a", "a", 0};

INSTANTIATE_TEST_SUITE_P(
    Fits, DefaultFit,
    testing::Values(
        FitCase{"FiveWords", std::vector<DrillWord>(5, kGakkou), DrillMode::Romaji, true},
        FitCase{"SixWordsTooLongAnswer", std::vector<DrillWord>(6, kGakkou), DrillMode::Romaji,
                false},
        FitCase{"SixWordsShortKana", std::vector<DrillWord>(6, kGakkou), DrillMode::Kana, true},
        FitCase{"FullWidthCountsTwo", {kLong, kGakkou}, DrillMode::Kana, false},
        FitCase{"HalfWidthCountsOne", {kHalfWidth}, DrillMode::Kana, true},
        FitCase{"FullWidthAlone", {kLong}, DrillMode::Kana, true}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
