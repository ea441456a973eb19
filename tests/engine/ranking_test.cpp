#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <thread>
#include <vector>

#include "engine/base/settings.h"
#include "engine/game/ranking.h"
#include "tests/support/temp_folder.h"

namespace {

struct MergeCase {
    const char* name;
    std::array<std::int32_t, 5> stored;
    std::int32_t score;
    std::array<std::int32_t, 6> merged;
    std::int32_t place;
};

class MergeRankingCases : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeRankingCases, SortsAndFindsThePlace) {
    const MergeCase& c = GetParam();
    const RankingMerge merge = MergeRanking(c.stored, c.score);
    EXPECT_EQ(merge.list, c.merged);
    EXPECT_EQ(merge.place, c.place);
}

constexpr std::array<std::int32_t, 5> kDefaults = {10000, 8000, 7000, 5000, 0};

INSTANTIATE_TEST_SUITE_P(
    Merges, MergeRankingCases,
    testing::Values(
        MergeCase{"WorkedExample", kDefaults, 5541, {10000, 8000, 7000, 5541, 5000, 0}, 3},
        // An equal score enters below the stored one; the higher of the two is highlighted.
        MergeCase{"EqualEntersBelow", kDefaults, 7000, {10000, 8000, 7000, 7000, 5000, 0}, 2},
        MergeCase{"EqualToFifth", kDefaults, 0, {10000, 8000, 7000, 5000, 0, 0}, 4},
        MergeCase{"Best", kDefaults, 10200, {10200, 10000, 8000, 7000, 5000, 0}, 0},
        MergeCase{"NoPlace",
                  {10000, 8000, 7000, 5000, 3000},
                  2000,
                  {10000, 8000, 7000, 5000, 3000, 2000},
                  kNoPlace},
        // A hand-edited ranking in any order is sorted whole, together with the score.
        MergeCase{
            "OutOfOrder", {100, 9000, 50, 7000, 300}, 5000, {9000, 7000, 5000, 300, 100, 50}, 2}),
    [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

class StoredRanking : public testing::Test {
  protected:
    TempFolder folder;
    std::filesystem::path settings = folder / "info.ini";
};

TEST_F(StoredRanking, FirstGameOnAFreshFileStoresAllFiveKeys) {
    const RankingMerge merge = UpdateStoredRanking(settings, 5541);
    EXPECT_EQ(merge.place, 3);
    EXPECT_EQ(ReadBytes(settings),
              "[SCORE]\r\nNO1=10000\r\nNO2=8000\r\nNO3=7000\r\nNO4=5541\r\nNO5=5000\r\n");
}

TEST_F(StoredRanking, ScoreBelowTheFifthLeavesTheFileUntouched) {
    const std::string before = "[QUESTION]\nMAX_Q=20\n[SCORE]\nNO5=3000\n; mine\n";
    WriteBytes(settings, before);
    struct stat old;
    ASSERT_EQ(::stat(settings.c_str(), &old), 0);
    const RankingMerge merge = UpdateStoredRanking(settings, 2000);
    EXPECT_EQ(merge.place, kNoPlace);
    EXPECT_EQ((std::array<std::int32_t, 5>{merge.list[0], merge.list[1], merge.list[2],
                                           merge.list[3], merge.list[4]}),
              (std::array<std::int32_t, 5>{10000, 8000, 7000, 5000, 3000}));
    struct stat now;
    ASSERT_EQ(::stat(settings.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, old.st_ino) << "the file was replaced";
    EXPECT_EQ(ReadBytes(settings), before);
}

TEST_F(StoredRanking, HandEditedRankingIsWrittenBackSortedNextToForeignContent) {
    WriteBytes(settings,
               "[QUESTION]\r\nMAX_Q=20\r\n[score]\r\nno1 = 100\r\nNO2=9000\r\n"
               "NO3=50\r\nNO4=7000\r\nNO5=300\r\n[Other]\r\nNO1=1\r\n");
    const RankingMerge merge = UpdateStoredRanking(settings, 5000);
    EXPECT_EQ(merge.place, 2);
    EXPECT_EQ(ReadBytes(settings),
              "[QUESTION]\r\nMAX_Q=20\r\n[score]\r\nNO1=9000\r\nNO2=7000\r\n"
              "NO3=5000\r\nNO4=300\r\nNO5=100\r\n[Other]\r\nNO1=1\r\n");
    EXPECT_EQ(ReadMaxQ(settings), 20);
}

// Two games finishing at the same moment: each read-merge-write runs whole under the lock,
// so no score overwrites another.
TEST_F(StoredRanking, ConcurrentUpdatesLoseNoScore) {
    for (int round = 0; round < 20; ++round) {
        WriteBytes(settings, "[SCORE]\nNO1=5\nNO2=4\nNO3=3\nNO4=2\nNO5=1\n");
        std::vector<std::thread> games;
        for (std::int32_t score = 10; score <= 50; score += 10) {
            games.emplace_back([this, score] { UpdateStoredRanking(settings, score); });
        }
        for (std::thread& game : games) {
            game.join();
        }
        ASSERT_EQ(ReadScores(settings), (std::array<std::int32_t, 5>{50, 40, 30, 20, 10}))
            << "round " << round;
    }
}

}  // namespace
