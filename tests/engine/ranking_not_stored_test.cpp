// A ranked game whose ranking cannot be kept tells the player so, once the ranking is drawn and
// the game is over; a game whose ranking is kept, or placed nowhere, says nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/atomic_file.h"
#include "engine/base/key_message.h"
#include "tests/engine/support/game_fixture.h"

namespace {

struct NotStoredCase {
    const char* name;
    // Puts the settings in their state; what it returns is held until the game is over.
    std::function<std::shared_ptr<void>(const std::filesystem::path& settings)> arrange;
    // The last call of the game, after KillClockTimer; none when nothing is said.
    const char* report;
};

std::shared_ptr<void> LockHeld(const std::filesystem::path& settings) {
    return std::make_shared<FileLock>(settings, kProfileLockWait);
}

class RankingNotStored : public GameFixture, public testing::WithParamInterface<NotStoredCase> {};

TEST_P(RankingNotStored, IsToldAfterTheRankingAndTheEndOfTheGame) {
    WriteQuestions("q\r\na\r\n");
    const auto held = GetParam().arrange(paths.settings);
    MakeGame(std::vector<std::uint32_t>{0});
    KeyDown(VK_SPACE);
    for (int question = 0; question < 20; ++question) {
        Type("a");
        KeyDown(VK_RETURN);
    }
    ASSERT_EQ(Record().m_bPlaying, 0);
    ASSERT_EQ(frontEnd.rankings.size(), 1u);
    const auto ranking = std::find(frontEnd.calls.begin(), frontEnd.calls.end(), "DrawRanking");
    const auto rest = std::vector<std::string>(ranking, frontEnd.calls.end());
    std::vector<std::string> expected = {"DrawRanking", "KillClockTimer"};
    if (GetParam().report != nullptr) {
        expected.push_back(GetParam().report);
    }
    EXPECT_EQ(rest, expected);
}

// The box runs an event loop of its own, where a new game could start and replace the
// finished one; the history must have it by then.
TEST_P(RankingNotStored, GameReachesTheHistoryBeforeAnyBox) {
    WriteQuestions("q\r\na\r\n");
    const auto held = GetParam().arrange(paths.settings);
    sink.calls = &frontEnd.calls;
    MakeGame(std::vector<std::uint32_t>{0});
    KeyDown(VK_SPACE);
    for (int question = 0; question < 20; ++question) {
        Type("a");
        KeyDown(VK_RETURN);
    }
    const auto kill = std::find(frontEnd.calls.begin(), frontEnd.calls.end(), "KillClockTimer");
    ASSERT_NE(kill, frontEnd.calls.end());
    std::vector<std::string> expected = {"KillClockTimer", "OnGameFinished"};
    if (GetParam().report != nullptr) {
        expected.push_back(GetParam().report);
    }
    EXPECT_EQ(std::vector<std::string>(kill, frontEnd.calls.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RankingNotStored,
    testing::Values(
        NotStoredCase{"Stored", [](const auto&) { return std::shared_ptr<void>(); }, nullptr},
        NotStoredCase{"FolderInItsPlace",
                      [](const std::filesystem::path& settings) {
                          std::filesystem::create_directory(settings);
                          return std::shared_ptr<void>();
                      },
                      "ReportRankingNotStored Failed"},
        NotStoredCase{"LockHeldByAnotherProgram", LockHeld, "ReportRankingNotStored Busy"},
        NotStoredCase{"LockHeldButNoPlace",
                      [](const std::filesystem::path& settings) {
                          WriteBytes(settings,
                                     "[SCORE]\nNO1=99999\nNO2=99999\nNO3=99999\nNO4=99999\n"
                                     "NO5=99999\n");
                          return LockHeld(settings);
                      },
                      nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
