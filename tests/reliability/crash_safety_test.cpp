// A program killed at any moment of a settings write leaves info.ini whole: it parses, holds
// the full ranking in order, and keeps every line the game does not own. A temporary file cut
// off by the kill may stand for a while, but the next write clears it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/profile.h"
#include "tests/reliability/support/child_process.h"
#include "tests/reliability/support/folder_checks.h"

namespace {

// Lines the game never writes, around and between the keys it owns; the last one has no line
// end, and one is code page 932.
const std::vector<std::string> kForeignLines = {
    "; kept by hand",    "[QUESTION]",   "Sound=on", "",
    "[SCORE]",           "Comment=mine", "[Other]",  "\x93\xfa\x96\x7b\x8c\xea=\x92\x6c",
    "last line, no end",
};

std::string InitialSettings() {
    return "; kept by hand\r\n[QUESTION]\r\nMAX_Q=20\r\nSound=on\r\n\r\n[SCORE]\r\nNO1=9000\r\n"
           "NO2=8000\r\nComment=mine\r\nNO3=7000\r\nNO4=6000\r\nNO5=5000\r\n[Other]\r\n"
           "\x93\xfa\x96\x7b\x8c\xea=\x92\x6c\r\nlast line, no end";
}

std::vector<std::string> Bodies(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t lf = bytes.find('\n', start);
        const std::size_t end = lf == std::string::npos ? bytes.size() : lf;
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

void ExpectWholeSettings(const std::string& bytes, int kill) {
    SCOPED_TRACE("after kill " + std::to_string(kill));
    constexpr std::int32_t kMissing = std::numeric_limits<std::int32_t>::min();
    const ProfileText text(bytes);
    const std::int32_t maxQ = text.GetInt("QUESTION", "MAX_Q", kMissing);
    EXPECT_TRUE(maxQ >= 1 && maxQ <= 500) << maxQ;
    std::vector<std::int32_t> scores;
    for (const char* key : {"NO1", "NO2", "NO3", "NO4", "NO5"}) {
        scores.push_back(text.GetInt("SCORE", key, kMissing));
        EXPECT_NE(scores.back(), kMissing) << key;
    }
    EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend()));
    // Every foreign line in its order, though the last may have gained a line end.
    const std::vector<std::string> lines = Bodies(bytes);
    auto at = lines.begin();
    for (const std::string& foreign : kForeignLines) {
        at = std::find(at, lines.end(), foreign);
        ASSERT_NE(at, lines.end()) << "lost: " << foreign;
        ++at;
    }
}

TEST(CrashSafety, KilledWriterNeverLeavesSettingsBroken) {
    TempFolder folder;
    WriteBytes(folder / "info.ini", InitialSettings());
    std::mt19937 random(20261222);
    std::size_t mostLeftovers = 0;
    for (int kill = 1; kill <= 200; ++kill) {
        ChildProcess writer({"churn", folder.Path().string(), "0"});
        ASSERT_EQ(writer.ReadLine(std::chrono::seconds(30)), "ready");
        // One round of the loop is two replacements, each flushed twice: the kill lands
        // anywhere in the first few rounds.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
        writer.Kill();
        const int status = writer.Wait(std::chrono::seconds(30));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        ExpectWholeSettings(ReadBytes(folder / "info.ini"), kill);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
        mostLeftovers = std::max(mostLeftovers, Leftovers(folder).size());
    }
    ChildProcess lastWriter({"churn", folder.Path().string(), "1"});
    ASSERT_EQ(lastWriter.ReadLine(std::chrono::seconds(30)), "ready");
    ASSERT_EQ(lastWriter.Wait(std::chrono::seconds(30)), 0);
    ExpectWholeSettings(ReadBytes(folder / "info.ini"), 201);
    EXPECT_EQ(Leftovers(folder), std::vector<std::string>{})
        << "at most " << mostLeftovers << " temporaries stood at once during the kills";
}

}  // namespace
