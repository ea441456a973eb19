// The settings lock: one lock for every path that reaches the same file, and a bounded wait
// for a holder that does not let go, after which the write is given up and said to be so.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/base/atomic_file.h"
#include "engine/base/profile.h"
#include "engine/base/settings.h"
#include "engine/game/ranking.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

constexpr char kStored[] =
    "[QUESTION]\r\nMAX_Q=7\r\n[SCORE]\r\nNO1=50\r\nNO2=40\r\nNO3=30\r\n"
    "NO4=20\r\nNO5=10\r\n";

bool SetMaxQ(ProfileText& text) {
    text.SetString("QUESTION", "MAX_Q", "9");
    return true;
}

class SettingsLock : public testing::Test {
  protected:
    void SetUp() override {
        WriteBytes(real, kStored);
        std::filesystem::create_symlink("shared.ini", link);
    }

    TempFolder folder;
    std::filesystem::path real = folder / "shared.ini";
    std::filesystem::path link = folder / "info.ini";
};

struct LockPaths {
    const char* name;
    bool holdThroughLink;
    bool writeThroughLink;
};

class SharedLock : public SettingsLock, public testing::WithParamInterface<LockPaths> {};

// Two programs, one reaching the file through the link and one directly, must exclude each
// other: the replacement renames the file the link names, so it is that file's lock.
TEST_P(SharedLock, AnyPathToTheFileWaitsForTheHolder) {
    const LockPaths& c = GetParam();
    const FileLock held(c.holdThroughLink ? link : real, kProfileLockWait);
    ASSERT_EQ(held.Status(), LockStatus::Locked);
    EXPECT_EQ(UpdatePrivateProfile(c.writeThroughLink ? link : real, SetMaxQ, 50ms),
              ProfileWrite::Busy);
    EXPECT_EQ(ReadBytes(real), kStored);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

INSTANTIATE_TEST_SUITE_P(Paths, SharedLock,
                         testing::Values(LockPaths{"HeldThroughLinkWrittenDirectly", true, false},
                                         LockPaths{"HeldDirectlyWrittenThroughLink", false, true},
                                         LockPaths{"BothThroughLink", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsLock, RankingGivesUpWhileHeldAndStillShowsWhereTheScoreStands) {
    const FileLock held(real, kProfileLockWait);
    const RankingMerge merge = UpdateStoredRanking(link, 45, kScoreSection, 50ms);
    EXPECT_EQ(merge.write, ProfileWrite::Busy);
    EXPECT_EQ(merge.place, 1);
    EXPECT_EQ(merge.list, (std::array<std::int32_t, 6>{50, 45, 40, 30, 20, 10}));
    EXPECT_EQ(ReadBytes(real), kStored);
}

TEST_F(SettingsLock, ScoreThatPlacesNowhereHasNothingToLose) {
    const FileLock held(real, kProfileLockWait);
    const RankingMerge merge = UpdateStoredRanking(link, 5, kScoreSection, 50ms);
    EXPECT_EQ(merge.place, kNoPlace);
    EXPECT_EQ(merge.write, ProfileWrite::Declined);
}

TEST_F(SettingsLock, HolderThatLetsGoWithinTheWaitLosesNothing) {
    auto held = std::make_unique<FileLock>(real, kProfileLockWait);
    std::thread release([&held] {
        std::this_thread::sleep_for(100ms);
        held.reset();
    });
    const RankingMerge merge = UpdateStoredRanking(link, 45);
    release.join();
    EXPECT_EQ(merge.write, ProfileWrite::Stored);
    EXPECT_EQ(ReadScores(real), (std::array<std::int32_t, 5>{50, 45, 40, 30, 20}));
    EXPECT_EQ(ReadMaxQ(link), 7);
}

TEST_F(SettingsLock, FailedAndStoredWritesSayWhich) {
    EXPECT_EQ(UpdateStoredRanking(link, 45).write, ProfileWrite::Stored);
    std::filesystem::remove(real);
    std::filesystem::create_directory(real);
    EXPECT_EQ(UpdateStoredRanking(link, 45).write, ProfileWrite::Failed);
    EXPECT_FALSE(WriteMaxQ(link, 3));
}

}  // namespace
