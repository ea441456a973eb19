#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <limits>
#include <set>

#include "engine/base/atomic_file.h"
#include "engine/base/profile.h"
#include "engine/base/settings.h"
#include "engine/game/ranking.h"
#include "tests/support/temp_folder.h"

namespace {

class SettingsFile : public testing::Test {
  protected:
    void TearDown() override { SetReplaceFaultForTesting({}); }

    std::set<std::string> FolderNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    TempFolder folder;
    std::filesystem::path settings = folder / "info.ini";
};

TEST_F(SettingsFile, MissingFileReadsTheDefaults) {
    EXPECT_EQ(ReadMaxQ(settings), 20);
    EXPECT_EQ(ReadScores(settings), kDefaultScores);
    EXPECT_FALSE(std::filesystem::exists(settings));
}

TEST_F(SettingsFile, EveryValueWrittenReadsBackUnchanged) {
    for (std::int32_t value : {std::numeric_limits<std::int32_t>::min(), -1, 0, 1, 20, 500,
                               std::numeric_limits<std::int32_t>::max()}) {
        ASSERT_TRUE(WriteMaxQ(settings, value));
        EXPECT_EQ(ReadMaxQ(settings), value);
    }
}

TEST_F(SettingsFile, ScoreWriteAddsItsSectionAndKeepsForeignContent) {
    WriteBytes(settings, "; written by hand\n[QUESTION]\nMAX_Q=12\n\n[Window]\nLeft=3");
    UpdateStoredRanking(settings, 7500);
    EXPECT_EQ(ReadBytes(settings),
              "; written by hand\n[QUESTION]\nMAX_Q=12\n\n[Window]\nLeft=3\r\n[SCORE]\r\n"
              "NO1=10000\r\nNO2=8000\r\nNO3=7500\r\nNO4=7000\r\nNO5=5000\r\n");
    EXPECT_EQ(ReadMaxQ(settings), 12);
    ASSERT_TRUE(WriteMaxQ(settings, 40));
    EXPECT_EQ(ReadScores(settings), (std::array<std::int32_t, 5>{10000, 8000, 7500, 7000, 5000}));
}

TEST_F(SettingsFile, ReplacementKeepsPermissionBitsAndFollowsALink) {
    const std::filesystem::path real = folder / "shared.ini";
    WriteBytes(real, "[QUESTION]\nMAX_Q=3\n");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    std::filesystem::create_symlink("shared.ini", settings);
    ASSERT_TRUE(WriteMaxQ(settings, 9));
    EXPECT_TRUE(std::filesystem::is_symlink(settings));
    EXPECT_EQ(ReadBytes(real), "[QUESTION]\nMAX_Q=9\n");
    struct stat st;
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Every step of a replacement can fail (disk full, power cut before the rename, a folder that
// takes no new file): the old file must survive byte for byte, with no temporary left behind.
class FailingReplacement : public SettingsFile, public testing::WithParamInterface<ReplaceStep> {};

TEST_P(FailingReplacement, LeavesTheOldFileIntact) {
    const std::string before = "[QUESTION]\r\nMAX_Q=7\r\n[SCORE]\r\nNO1=1\r\n";
    WriteBytes(settings, before);
    const ReplaceStep failing = GetParam();
    SetReplaceFaultForTesting([failing](ReplaceStep step) { return step != failing; });
    EXPECT_FALSE(WriteMaxQ(settings, 30));
    UpdateStoredRanking(settings, 9000);
    EXPECT_EQ(ReadBytes(settings), before);
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"info.ini", "info.ini.lock"}));
}

std::string StepName(const testing::TestParamInfo<ReplaceStep>& info) {
    static const char* const kNames[] = {"CreateTemporary", "Write", "Flush", "Rename"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingReplacement,
                         testing::Values(ReplaceStep::CreateTemporary, ReplaceStep::Write,
                                         ReplaceStep::Flush, ReplaceStep::Rename),
                         StepName);

// Tests run as root, where a read-only folder still takes writes; a folder standing where the
// file should be refuses them for everyone.
TEST_F(SettingsFile, UnwritablePlaceReportsFailureAndChangesNothing) {
    std::filesystem::create_directory(settings);
    EXPECT_FALSE(WriteMaxQ(settings, 30));
    EXPECT_EQ(ReadMaxQ(settings), 20);
    const RankingMerge merge = UpdateStoredRanking(settings, 5541);
    EXPECT_EQ(merge.place, 3) << "the ranking is still shown";
    EXPECT_TRUE(std::filesystem::is_directory(settings));
    EXPECT_TRUE(std::filesystem::is_empty(settings));

    EXPECT_FALSE(WriteMaxQ(folder / "missing" / "info.ini", 30));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST_F(SettingsFile, LockFileIsNeverReplaced) {
    ASSERT_TRUE(WriteMaxQ(settings, 1));
    struct stat before;
    ASSERT_EQ(::stat((folder / "info.ini.lock").c_str(), &before), 0);
    ASSERT_TRUE(WriteMaxQ(settings, 2));
    UpdateStoredRanking(settings, 9999);
    struct stat after;
    ASSERT_EQ(::stat((folder / "info.ini.lock").c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(SettingsFile, EditThatDeclinesWritesNothing) {
    EXPECT_EQ(UpdatePrivateProfile(settings, [](ProfileText&) { return false; }),
              ProfileWrite::Declined);
    EXPECT_FALSE(std::filesystem::exists(settings));
}

}  // namespace
