// Files and folders the player may not read or write. Root may do anything, so when the suite
// runs as root each case runs its game as an unprivileged user, where the refusal is real.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/game/ranking.h"
#include "engine/game/score_sheet.h"
#include "tests/reliability/support/child_process.h"
#include "tests/reliability/support/folder_checks.h"
#include "tests/reliability/support/game_player.h"
#include "tests/reliability/support/ranked_report.h"

namespace {

// A ranking that a quick game enters at place 5, where over the defaults it would be first: the
// place shown tells whether the file was read.
constexpr char kSettings[] =
    "; kept\r\n[SCORE]\r\nNO1=99999\r\nNO2=99999\r\nNO3=99999\r\n"
    "NO4=99999\r\nNO5=10\r\n";

struct Refusal {
    const char* name;
    mode_t folderMode;
    mode_t settingsMode;
    // The place the new total is shown at: 4 over the file's ranking, 0 over the defaults.
    int place;
};

class RefusedAccess : public testing::TestWithParam<Refusal> {
  protected:
    void SetUp() override {
        WriteBytes(folder / "q.txt", kTypeableQuestions);
        WriteBytes(folder / "info.ini", kSettings);
    }
    void TearDown() override {
        // The folder must be removable again, also by a user who is not root.
        ::chmod(folder.Path().c_str(), 0700);
    }

    TempFolder folder;
};

TEST_P(RefusedAccess, RankingNotKeptIsToldAndTheFileStaysAsItWas) {
    const Refusal& c = GetParam();
    ASSERT_EQ(::chmod((folder / "info.ini").c_str(), c.settingsMode), 0);
    ASSERT_EQ(::chmod(folder.Path().c_str(), c.folderMode), 0);
    const RankedReport report = RankedInHelper(folder.Path(), RunAs::UnprivilegedUser);
    ::chmod(folder.Path().c_str(), 0700);
    ::chmod((folder / "info.ini").c_str(), 0600);
    EXPECT_TRUE(report.finished);
    EXPECT_EQ(report.maxQ, kRankedQuestions);
    EXPECT_EQ(report.place, c.place);
    EXPECT_EQ(report.told, "failed");
    EXPECT_EQ(ReadBytes(folder / "info.ini"), kSettings);
    EXPECT_EQ(Leftovers(folder), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Permissions, RefusedAccess,
    testing::Values(
        // The folder takes no new file, so neither the lock nor the replacement can be made.
        Refusal{"ReadOnlyFolder", 0555, 0644, 4},
        // Anyone may write the folder, but the file cannot be read: replacing it would throw
        // away what it holds, so the game plays on the defaults and keeps its hands off.
        Refusal{"UnreadableSettings", 0777, 0200, 0}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(RefusedQuestions, UnreadableQuestionFileRefusesTheGameWithItsMessage) {
    TempFolder folder;
    WriteBytes(folder / "q.txt", kTypeableQuestions);
    ASSERT_EQ(::chmod((folder / "q.txt").c_str(), 0200), 0);
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    ChildProcess helper({"start", folder.Path().string()}, -1, {}, RunAs::UnprivilegedUser);
    const auto line = helper.ReadLine(std::chrono::seconds(30));
    const int status = helper.Wait(std::chrono::seconds(30));
    ::chmod(folder.Path().c_str(), 0700);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->substr(0, line->find(" peak_kb")), "playing=0 lines=0 boxes=1");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
