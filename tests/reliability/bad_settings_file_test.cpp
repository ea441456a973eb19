// Settings files the game did not write: a directory in its place and a megabyte of junk. The
// game runs on defaults, shows its ranking, and damages nothing it cannot read.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "engine/base/settings.h"
#include "tests/reliability/support/folder_checks.h"
#include "tests/reliability/support/game_player.h"

namespace {

TEST(BadSettingsFile, DirectoryInItsPlaceGivesDefaultsAndStaysADirectory) {
    TempFolder folder;
    WriteBytes(folder / "q.txt", kTypeableQuestions);
    std::filesystem::create_directory(folder / "info.ini");
    GamePlayer player(folder.Path());
    EXPECT_EQ(player.game.Record().m_nMaxQ, kDefaultMaxQ);
    ASSERT_TRUE(player.PlayGame());
    ASSERT_EQ(player.frontEnd.rankings.size(), 1u);
    // The defaults, with the new total above them all.
    const auto& shown = player.frontEnd.rankings[0];
    EXPECT_EQ(shown.place, 0);
    EXPECT_TRUE(
        std::equal(kDefaultScores.begin(), kDefaultScores.end() - 1, shown.scores.begin() + 1));
    EXPECT_FALSE(WriteMaxQ(folder / "info.ini", 5));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "info.ini"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "info.ini"));
    EXPECT_EQ(Leftovers(folder), std::vector<std::string>{});
    EXPECT_TRUE(player.PlayGame());
}

// Random bytes with more than their share of the characters the format gives meaning to.
std::string Junk(std::size_t size) {
    std::mt19937 random(932);
    const std::string special = "[]=;\r\n\t \0";
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        const unsigned pick = random() % 8;
        byte = pick == 0 ? special[random() % special.size()] : static_cast<char>(random());
    }
    return bytes;
}

TEST(BadSettingsFile, MegabyteOfJunkIsKeptAndTheRankingAddedAfterIt) {
    TempFolder folder;
    WriteBytes(folder / "q.txt", kTypeableQuestions);
    const std::string junk = Junk(1 << 20);
    WriteBytes(folder / "info.ini", junk);
    const auto started = std::chrono::steady_clock::now();
    GamePlayer player(folder.Path());
    ASSERT_EQ(player.game.Record().m_nMaxQ, kRankedQuestions);
    ASSERT_TRUE(player.PlayGame());
    ASSERT_EQ(player.frontEnd.rankings.size(), 1u);

    const std::string stored = ReadBytes(folder / "info.ini");
    EXPECT_EQ(stored.substr(0, junk.size()), junk);
    const auto& shown = player.frontEnd.rankings[0].scores;
    EXPECT_EQ(ReadScores(folder / "info.ini"), shown);
    EXPECT_TRUE(WriteMaxQ(folder / "info.ini", 5));
    EXPECT_EQ(ReadMaxQ(folder / "info.ini"), 5);
    EXPECT_EQ(ReadScores(folder / "info.ini"), shown);
    // Not a timing test: a generous bound that only a quadratic parse would miss.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

}  // namespace
