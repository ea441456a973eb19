// The timed lessons' rankings the results screen reads: read from the history on a worker,
// brought up to date in memory at a game's end, and the same as the history's once the game is
// stored.
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/timed_rankings.h"
#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr char kAttack[] = "attack/60.txt";

FinishedGame Attack(const char* startedAt, double score) {
    return MakeTimedGame(startedAt, kAttack, TimedScoring::Kpm, score);
}

class TimedRankings : public testing::Test {
  protected:
    void SetUp() override {
        for (int game = 1; game <= 5; ++game) {
            const std::string start = "2026-12-01T00:00:0" + std::to_string(game) + "Z";
            Store(Attack(start.c_str(), 100.0 * game));
        }
        Store(MakeTimedGame("2026-12-01T00:01:00Z", kAttack, TimedScoring::Exam, 700, "1級"));
    }

    void Store(const FinishedGame& game) { ASSERT_TRUE(store.Store(game)); }
    std::optional<TimedRanking> Stored() {
        return store.ReadTimedRanking(kAttack, TimedScoring::Kpm);
    }
    static bool WaitForRanking(const CTimedRankings& rankings) {
        return QTest::qWaitFor([&rankings] { return rankings.Ranking(kAttack) != nullptr; }, 10000);
    }

    TempFolder folder;
    std::filesystem::path file = folder / kHistoryFileName;
    CHistoryStore store{file};
};

TEST_F(TimedRankings, GameEndsTakeTheirPlaceAsTheStoredGamesWill) {
    CTimedRankings rankings(file);
    rankings.Load(kAttack, TimedScoring::Kpm);
    ASSERT_TRUE(WaitForRanking(rankings));
    ASSERT_EQ(*rankings.Ranking(kAttack), Stored());
    const FinishedGame third = Attack("2026-12-02T00:00:00Z", 350);
    const FinishedGame sixth = Attack("2026-12-02T00:01:00Z", 150);
    EXPECT_EQ(rankings.Merge(third), 3);
    EXPECT_EQ(rankings.Merge(sixth), std::nullopt);
    Store(third);
    Store(sixth);
    EXPECT_EQ(*rankings.Ranking(kAttack), Stored());
    // A later load, as at the next start, reads the same.
    CTimedRankings later(file);
    later.Load(kAttack, TimedScoring::Kpm);
    ASSERT_TRUE(WaitForRanking(later));
    EXPECT_EQ(*later.Ranking(kAttack), *rankings.Ranking(kAttack));
}

// The game's end comes before the lesson's ranking was read, and the writer has not stored the
// game by the time it is: the ranking still holds it when it arrives.
// The results screen hears of the read then, with the game already in.
TEST_F(TimedRankings, GameEndedBeforeTheReadIsPutInWhenItArrives) {
    CTimedRankings rankings(file);
    std::vector<std::string> told;
    rankings.SetArrivedHandler([&](const std::string& lesson) {
        told.push_back(lesson);
        ASSERT_NE(rankings.Ranking(lesson), nullptr);
        EXPECT_EQ(rankings.Ranking(lesson)->front().score, 900);
    });
    const FinishedGame best = Attack("2026-12-02T00:00:00Z", 900);
    EXPECT_EQ(rankings.Merge(best), std::nullopt);
    ASSERT_TRUE(WaitForRanking(rankings));
    EXPECT_EQ(told, std::vector<std::string>{kAttack});
    EXPECT_EQ(rankings.Ranking(kAttack)->front(), TimedRankEntryOf(best));
    Store(best);
    EXPECT_EQ(*rankings.Ranking(kAttack), Stored());
}

TEST_F(TimedRankings, GamesWithoutATimedRankingTakeNoPlace) {
    CTimedRankings rankings(file);
    rankings.Load(kAttack, TimedScoring::Kpm);
    ASSERT_TRUE(WaitForRanking(rankings));
    FinishedGame untimed = MakeGame("2026-12-02T00:00:00Z", 900, 0, 10.0f, 20);
    untimed.lesson = kAttack;
    FinishedGame practice = Attack("2026-12-02T00:01:00Z", 900);
    practice.practice = true;
    EXPECT_EQ(rankings.Merge(untimed), std::nullopt);
    EXPECT_EQ(rankings.Merge(practice), std::nullopt);
    EXPECT_EQ(*rankings.Ranking(kAttack), Stored());
}

}  // namespace
