// The key times of the latest games of a kind, as each key's mastery reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/history/history_store.h"
#include "engine/history/key_times_query.h"
#include "engine/kana/kana_keys.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

// A game of the mode whose key was timed once, in ticks standing for the game: so every game
// read names itself.
FinishedGame TimedGame(std::string_view startedAt, std::string_view mode, unsigned char key,
                       std::int32_t ticks) {
    FinishedGame game = MakeGame(startedAt, 10, 0, 10.0f);
    game.mode = std::string(mode);
    game.keyTimes.Add(key, ticks, ticks % 2 == 1);
    return game;
}

struct ReadGame {
    unsigned char key;
    std::int32_t ticks;
    std::int32_t firstMissed;
    bool operator==(const ReadGame&) const = default;
};

const unsigned char kTa = static_cast<unsigned char>(KanaKeystroke('Q', false));

class KeyTimesQuery : public testing::Test {
  protected:
    void SetUp() override {
        // Stored out of their order of play; the game of 2 ticks has no key times at all.
        for (const FinishedGame& game : {TimedGame("2026-12-03T00:00:00Z", "strict", 'a', 3),
                                         TimedGame("2026-12-01T00:00:00Z", "strict", 'a', 1),
                                         TimedGame("2026-12-05T00:00:00Z", "kana", kTa, 5),
                                         TimedGame("2026-12-04T00:00:00Z", "romaji", 'k', 4),
                                         TimedGame("2026-12-06T00:00:00Z", "kana", kTa, 6),
                                         TimedGame("2026-12-02T00:00:00Z", "kana", kTa, 7),
                                         MakeGame("2026-12-07T00:00:00Z", 1, 0, 1.0f)}) {
            ASSERT_TRUE(store.Store(game));
        }
    }

    std::vector<ReadGame> Read(HistoryKeys kind, std::int64_t games) {
        std::vector<ReadGame> read;
        EXPECT_TRUE(store.ReadKeyTimes(kind, games, [&read](const KeyTimes& times) {
            for (int key = 0; key < KeyCounts::kDueCodes; ++key) {
                if (times.timed[key] != 0) {
                    read.push_back({static_cast<unsigned char>(key), times.ticks[key],
                                    times.firstMissed[key]});
                }
            }
        }));
        return read;
    }

    TempFolder folder;
    CHistoryStore store{folder / "history.sqlite3"};
};

TEST_F(KeyTimesQuery, LatestGamesOfTheKindOldestFirst) {
    // The strict game of 12-07 timed nothing, and counts among the latest without being handed.
    EXPECT_EQ(Read(HistoryKeys::Characters, 3), (std::vector<ReadGame>{{'a', 3, 1}, {'k', 4, 0}}));
    EXPECT_EQ(Read(HistoryKeys::Characters, 100),
              (std::vector<ReadGame>{{'a', 1, 1}, {'a', 3, 1}, {'k', 4, 0}}));
    // Kana keystrokes come back in the codes of the game, not as the store keeps them.
    EXPECT_EQ(Read(HistoryKeys::Kana, 2), (std::vector<ReadGame>{{kTa, 5, 1}, {kTa, 6, 0}}));
    EXPECT_EQ(Read(HistoryKeys::Kana, 100),
              (std::vector<ReadGame>{{kTa, 7, 1}, {kTa, 5, 1}, {kTa, 6, 0}}));
}

TEST(KeyTimesQueryFile, NothingStoredYetReadsNoGame) {
    TempFolder folder;
    CHistoryFileReader reader(folder / "history.sqlite3");
    int games = 0;
    EXPECT_TRUE(reader.ReadKeyTimes(HistoryKeys::Characters, kMasteryGames,
                                    [&games](const KeyTimes&) { ++games; }));
    EXPECT_EQ(games, 0);
}

TEST(KeyTimesQueryFile, DamagedFileFails) {
    TempFolder folder;
    WriteBytes(folder / "history.sqlite3", std::string(4096, 'x'));
    CHistoryFileReader reader(folder / "history.sqlite3");
    EXPECT_FALSE(
        reader.ReadKeyTimes(HistoryKeys::Characters, kMasteryGames, [](const KeyTimes&) {}));
}

}  // namespace
