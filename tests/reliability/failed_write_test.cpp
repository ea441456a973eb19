// A settings write that fails at any step, or in a place where it cannot happen, leaves the
// old info.ini byte for byte and nothing beside it, and the game goes on: the ranking is still
// shown, the state is reset, and the next game starts.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/atomic_file.h"
#include "engine/base/settings.h"
#include "tests/reliability/support/folder_checks.h"
#include "tests/reliability/support/game_player.h"
#include "tests/reliability/support/refusals.h"

namespace {

// Low scores, so that any ranked game's total enters the ranking and has to be written.
constexpr char kSettings[] =
    "; mine\r\n[QUESTION]\r\nMAX_Q=20\r\n[SCORE]\r\nNO1=50\r\nNO2=40\r\nNO3=30\r\nNO4=20\r\n"
    "NO5=10\r\n[Other]\r\nkeep=this";

// Plays a ranked game whose ranking write must fail, and a second one after it; returns what
// went wrong, empty when the game went on as it should.
std::string PlayThroughFailedWrites(const std::filesystem::path& folder) {
    GamePlayer player(folder);
    if (WriteMaxQ(folder / "info.ini", 7)) {
        return "MAX_Q write reported success";
    }
    if (!player.PlayGame()) {
        return "first game did not start";
    }
    const auto& rankings = player.frontEnd.rankings;
    if (rankings.size() != 1 || rankings[0].place != 0) {
        return "ranking not shown with the new best score";
    }
    if (player.game.Record().m_nHit != 0 || player.game.Record().m_nLines != 0) {
        return "state not reset";
    }
    if (!player.PlayGame() || rankings.size() != 2) {
        return "second game did not run";
    }
    return {};
}

class FailedWrite : public testing::Test {
  protected:
    void SetUp() override {
        WriteBytes(folder / "q.txt", kTypeableQuestions);
        WriteBytes(folder / "info.ini", kSettings);
    }
    void TearDown() override { SetReplaceFaultForTesting({}); }

    void ExpectUntouched() {
        EXPECT_EQ(ReadBytes(folder / "info.ini"), kSettings);
        EXPECT_EQ(Leftovers(folder), std::vector<std::string>{});
    }

    TempFolder folder;
};

class InjectedFault : public FailedWrite, public testing::WithParamInterface<ReplaceStep> {};

TEST_P(InjectedFault, LeavesSettingsAsTheyWere) {
    const ReplaceStep failing = GetParam();
    int failed = 0;
    SetReplaceFaultForTesting([failing, &failed](ReplaceStep step) {
        failed += step == failing;
        return step != failing;
    });
    EXPECT_EQ(PlayThroughFailedWrites(folder.Path()), "");
    // The MAX_Q write and both games' rankings each reached the failing step.
    EXPECT_EQ(failed, 3);
    ExpectUntouched();
}

std::string StepName(const testing::TestParamInfo<ReplaceStep>& info) {
    static const char* const kNames[] = {"CreateTemporary", "Write", "Flush", "Rename"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryStep, InjectedFault,
                         testing::Values(ReplaceStep::CreateTemporary, ReplaceStep::Write,
                                         ReplaceStep::Flush, ReplaceStep::Rename),
                         StepName);

// Real refusals by the system, each set up in a child process of its own so the test process
// keeps its rights and limits.
class RefusedWrite : public FailedWrite, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedWrite, LeavesSettingsAsTheyWere) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!GetParam().apply(folder.Path())) {
            ::_exit(3);
        }
        const std::string failure = PlayThroughFailedWrites(folder.Path());
        if (!failure.empty()) {
            std::fprintf(stderr, "%s\n", failure.c_str());
        }
        ::_exit(failure.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(folder.Path().c_str(), 0700);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(System, RefusedWrite, testing::ValuesIn(kRefusals), RefusalName);

}  // namespace
