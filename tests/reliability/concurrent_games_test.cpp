// Four programs finishing ranked games at once on one info.ini lose no score to one another:
// afterwards the file holds exactly the five best of all their totals and the defaults.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/settings.h"
#include "tests/reliability/support/child_process.h"
#include "tests/reliability/support/folder_checks.h"
#include "tests/reliability/support/game_player.h"

namespace {

constexpr int kPlayers = 4;
constexpr int kGamesEach = 100;

TEST(ConcurrentGames, FourPlayersKeepTheFiveBestOfAllTheirGames) {
    TempFolder folder;
    WriteBytes(folder / "q.txt", "q\r\nabcdefghijklmnopqrstu\r\n");
    int gate[2];
    // No player may hold the writing end, or none of them would see it close.
    ASSERT_EQ(::pipe2(gate, O_CLOEXEC), 0);
    // Every game's time is its own, so every total differs; each player starts slow and gets
    // faster, so that nearly every game enters the ranking and writes while the others do.
    std::vector<std::unique_ptr<ChildProcess>> players;
    for (int p = 0; p < kPlayers; ++p) {
        const int slowest = kPlayers * kGamesEach - p;
        players.push_back(std::make_unique<ChildProcess>(
            std::vector<std::string>{"games", folder.Path().string(), std::to_string(slowest),
                                     std::to_string(-kPlayers), std::to_string(kGamesEach)},
            gate[0]));
    }
    ::close(gate[0]);
    ::close(gate[1]);

    std::vector<std::int32_t> totals;
    for (auto& player : players) {
        while (const auto line = player->ReadLine(std::chrono::seconds(120))) {
            totals.push_back(std::stoi(*line));
        }
        EXPECT_EQ(player->Wait(std::chrono::seconds(30)), 0);
    }
    ASSERT_EQ(totals.size(), static_cast<std::size_t>(kPlayers * kGamesEach));
    ASSERT_EQ(std::set<std::int32_t>(totals.begin(), totals.end()).size(), totals.size());

    std::vector<std::int32_t> candidates = totals;
    candidates.insert(candidates.end(), kDefaultScores.begin(), kDefaultScores.end());
    std::sort(candidates.begin(), candidates.end(), std::greater<>());
    const std::array<std::int32_t, 5> best = {candidates[0], candidates[1], candidates[2],
                                              candidates[3], candidates[4]};
    EXPECT_EQ(ReadScores(folder / "info.ini"), best);
    EXPECT_EQ(Leftovers(folder), std::vector<std::string>{});
}

}  // namespace
