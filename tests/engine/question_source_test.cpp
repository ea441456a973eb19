// The question sources through their interface: which pair each draw gives, how many draws a
// question takes, and how the kana filter narrows the source under it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/game/kana_pair_filter.h"
#include "engine/game/lesson_pair_source.h"
#include "engine/game/practice_weights.h"
#include "engine/game/random_pair_source.h"
#include "engine/game/weighted_pair_source.h"
#include "engine/lessons/lesson_run.h"
#include "tests/support/temp_folder.h"

namespace {

// The scripted draws in turn, counting those taken.
class ScriptedDraws {
  public:
    explicit ScriptedDraws(std::vector<std::uint32_t> values) : m_values(std::move(values)) {}
    RandomDraws Draws() {
        return [this] { return m_values.at(taken++); };
    }
    std::size_t taken = 0;

  private:
    std::vector<std::uint32_t> m_values;
};

std::vector<std::int32_t> Ask(IQuestionSource& source, const std::vector<std::string>& lines,
                              ScriptedDraws& draws, std::size_t count) {
    const RandomDraws random = draws.Draws();
    std::vector<std::int32_t> asked;
    for (std::size_t i = 0; i < count; ++i) {
        asked.push_back(source.NextPair(lines, random));
    }
    return asked;
}

struct DrawCase {
    const char* name;
    std::vector<std::int32_t> pairs;
    std::vector<std::uint32_t> draws;
    std::vector<std::int32_t> asked;
};

class RandomPairs : public testing::TestWithParam<DrawCase> {};

// Two slots a pair, so that a file of typeable pairs is asked as it always was.
TEST_P(RandomPairs, EachDrawFallsOnTwoSlotsAPair) {
    const DrawCase& c = GetParam();
    CRandomPairSource source(c.pairs, 7);
    ScriptedDraws draws(c.draws);
    EXPECT_EQ(Ask(source, {}, draws, c.draws.size()), c.asked);
    EXPECT_EQ(source.Questions(), 7);
    EXPECT_TRUE(source.Ranks());
}

INSTANTIATE_TEST_SUITE_P(
    Draws, RandomPairs,
    testing::Values(DrawCase{"AllPairs", {0, 1, 2}, {0, 1, 2, 3, 4, 5, 6}, {0, 0, 1, 1, 2, 2, 0}},
                    DrawCase{"UntypeableLeftOut", {1, 4}, {0, 1, 2, 3, 7}, {1, 1, 4, 4, 4}}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// Weights 1, 4 (one weak key) and 1 over pairs 0, 2 and 3: a total of 6.
TEST(WeightedPairs, DrawsFallOnTheWeightsInOrderAndTheGameIsPracticeUnranked) {
    const std::vector<std::string> lines = {"q", "aaa", "q", "-", "q", "kkk", "q", "zz"};
    CWeightedPairSource source(
        {0, 2, 3}, lines,
        [](std::string_view, std::string_view answer) { return PairWeight(answer, "k"); }, 20);
    ScriptedDraws draws({0, 1, 4, 5, 6, 11});
    EXPECT_EQ(Ask(source, lines, draws, 6), (std::vector<std::int32_t>{0, 2, 2, 3, 0, 3}));
    EXPECT_EQ(source.Questions(), 20);
    EXPECT_FALSE(source.Ranks());
    EXPECT_TRUE(source.IsPractice());
}

// か, 東京 (no kana line) and し, without a count of its own: the lesson asks all three pairs.
class LessonPairs : public testing::Test {
  protected:
    void Load(const char* order) {
        std::filesystem::create_directories(folder / "installed" / "romaji");
        WriteBytes(
            folder / "installed" / "romaji" / "01.txt",
            std::string("# title: かな\n# order: ") + order + "\nか\nka\n東京\nTokyo\nし\nshi\n");
        run.Load("romaji/01.txt", folder / "installed", folder.Path());
        lines = run.File().lines;
    }

    TempFolder folder;
    CLessonRun run;
    std::vector<std::string> lines;
};

TEST_F(LessonPairs, FileOrderStartsOverAfterTheLastPairAndTakesADrawEachQuestion) {
    Load("file");
    CLessonPairSource source(run);
    ScriptedDraws draws({9, 9, 9, 9});
    EXPECT_EQ(Ask(source, lines, draws, 4), (std::vector<std::int32_t>{0, 1, 2, 0}));
    EXPECT_EQ(draws.taken, 4u) << "the game's chance runs the same in either order";
    EXPECT_EQ(source.Questions(), 3);
    EXPECT_FALSE(source.Ranks());
    EXPECT_EQ(source.Lesson(), &run);
}

// The filter narrows a lesson before its first question: a random draw over the two pairs left,
// and the lesson's count as it was before.
struct KanaLessonCase {
    const char* name;
    const char* order;
    std::vector<std::uint32_t> draws;
    std::vector<std::int32_t> asked;
};

class KanaLessonPairs : public LessonPairs, public testing::WithParamInterface<KanaLessonCase> {};

TEST_P(KanaLessonPairs, AsksOnlyThePairsThatReadAsKana) {
    const KanaLessonCase& c = GetParam();
    Load(c.order);
    CKanaPairFilter filter(std::make_unique<CLessonPairSource>(run), lines);
    ASSERT_TRUE(filter.Start(lines));
    EXPECT_EQ(filter.Questions(), 3);
    EXPECT_EQ(filter.Lesson(), &run);
    ScriptedDraws draws(c.draws);
    EXPECT_EQ(Ask(filter, lines, draws, c.draws.size()), c.asked);
    EXPECT_EQ(draws.taken, c.draws.size());
}

INSTANTIATE_TEST_SUITE_P(Orders, KanaLessonPairs,
                         testing::Values(KanaLessonCase{"FileOrder", "file", {0, 0, 0}, {0, 2, 0}},
                                         KanaLessonCase{
                                             "RandomOrder", "random", {1, 0, 3}, {2, 0, 2}}),
                         [](const testing::TestParamInfo<KanaLessonCase>& info) {
                             return std::string(info.param.name);
                         });

const std::vector<std::string> kMixedLines = {"q", "ka", "q", "Tokyo", "q", "shi"};

// The file is narrowed only when a draw meets a pair without a kana line, and drawn again over
// the pairs left, so that each stays as likely as the others.
TEST(KanaPairFilter, ARefusedDrawNarrowsTheFileAndDrawsAgain) {
    CKanaPairFilter filter(
        std::make_unique<CRandomPairSource>(std::vector<std::int32_t>{0, 1, 2}, 5), kMixedLines);
    ASSERT_TRUE(filter.Start(kMixedLines));
    ScriptedDraws draws({2, 3, 5, 0});
    EXPECT_EQ(Ask(filter, kMixedLines, draws, 3), (std::vector<std::int32_t>{2, 0, 0}));
    EXPECT_EQ(draws.taken, 4u) << "the refused draw is drawn again";
    EXPECT_EQ(filter.Questions(), 5);
    EXPECT_TRUE(filter.Ranks());
}

TEST(KanaPairFilter, StartIsRefusedWhenNoPairReadsAsKana) {
    const std::vector<std::string> lines = {"q", "Tokyo", "q", "@@"};
    CKanaPairFilter filter(std::make_unique<CRandomPairSource>(std::vector<std::int32_t>{0, 1}, 5),
                           lines);
    EXPECT_FALSE(filter.Start(lines));
}

}  // namespace
