// Settings files that are not regular files, or far larger than settings ever are: the game
// neither hangs nor runs out of memory, plays on the defaults, says that its ranking was not
// kept, and leaves the thing in info.ini's place exactly as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/profile.h"
#include "engine/game/ranking.h"
#include "engine/game/score_sheet.h"
#include "tests/reliability/support/folder_checks.h"
#include "tests/reliability/support/game_player.h"
#include "tests/reliability/support/ranked_report.h"

namespace {

// A count other than the default, so that a file that was read shows in the game's MAX_Q.
constexpr char kHead[] = "[QUESTION]\r\nMAX_Q=5\r\n";

std::string HeadPaddedTo(std::size_t size) {
    std::string bytes = kHead;
    bytes.resize(size, ';');
    return bytes;
}

struct OddSettings {
    const char* name;
    std::function<void(const std::filesystem::path& settings)> make;
    // Whether the file is read: its MAX_Q of 5 is played, no ranking is involved.
    bool read;
};

class SettingsNotAFile : public testing::TestWithParam<OddSettings> {};

// What stands at info.ini, as lstat sees it, and what it holds or names.
std::string Describe(const std::filesystem::path& settings) {
    struct stat st;
    if (::lstat(settings.c_str(), &st) != 0) {
        return "nothing";
    }
    if (S_ISLNK(st.st_mode)) {
        return "link to " + std::filesystem::read_symlink(settings).string();
    }
    return "mode " + std::to_string(st.st_mode) + " size " + std::to_string(st.st_size);
}

TEST_P(SettingsNotAFile, NeitherHangsNorCrashesAndIsNeverReplaced) {
    TempFolder folder;
    WriteBytes(folder / "q.txt", kTypeableQuestions);
    GetParam().make(folder / "info.ini");
    const std::string before = Describe(folder / "info.ini");

    const RankedReport report = RankedInHelper(folder.Path());
    EXPECT_TRUE(report.finished);
    if (GetParam().read) {
        EXPECT_EQ(report.maxQ, 5);
        EXPECT_EQ(report.place, kNoPlace);
        EXPECT_EQ(report.told, "none");
    } else {
        EXPECT_EQ(report.maxQ, kRankedQuestions);
        EXPECT_EQ(report.place, 0) << "the defaults, with the new total above them";
        EXPECT_EQ(report.told, "failed");
    }
    EXPECT_EQ(Describe(folder / "info.ini"), before);
    EXPECT_EQ(Leftovers(folder), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists("/dev/zero.lock"));
    // A sparse file of a hundred megabytes must not linger if a check failed.
    std::error_code ignored;
    std::filesystem::remove(folder / "info.ini", ignored);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsNotAFile,
    testing::Values(OddSettings{"Fifo",
                                [](const std::filesystem::path& settings) {
                                    ASSERT_EQ(::mkfifo(settings.c_str(), 0644), 0);
                                },
                                false},
                    OddSettings{"LinkToDevZero",
                                [](const std::filesystem::path& settings) {
                                    std::filesystem::create_symlink("/dev/zero", settings);
                                },
                                false},
                    OddSettings{"OneByteOverTheLimit",
                                [](const std::filesystem::path& settings) {
                                    WriteBytes(settings, HeadPaddedTo(kMaxProfileBytes + 1));
                                },
                                false},
                    OddSettings{"SparseHundredMegabytes",
                                [](const std::filesystem::path& settings) {
                                    WriteSparseFile(settings, kHead, std::uint64_t{100} << 20);
                                },
                                false},
                    OddSettings{"AtTheLimitIsRead",
                                [](const std::filesystem::path& settings) {
                                    WriteBytes(settings, HeadPaddedTo(kMaxProfileBytes));
                                },
                                true}),
    [](const testing::TestParamInfo<OddSettings>& info) { return std::string(info.param.name); });

}  // namespace
