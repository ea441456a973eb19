// Question files that are huge, broken or not files at all: the game start neither crashes nor
// hangs, and its memory is bounded by the thousand lines it loads, not by the file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "tests/reliability/support/child_process.h"
#include "tests/reliability/support/folder_checks.h"

namespace {

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

// 500 pairs in 2 KB: a full game's worth of lines.
std::string ThousandShortLines() {
    std::string bytes;
    for (int pair = 0; pair < 500; ++pair) {
        bytes += "q\na\n";
    }
    return bytes;
}

struct StartReport {
    int playing = -1;
    int lines = -1;
    int boxes = -1;
    long peakKb = -1;
    int asked = -1;
};

// A game start in a helper of its own, so that its peak memory is the start's alone. Memory is
// limited there, so a fault cannot take the machine with it.
StartReport StartInHelper(const TempFolder& folder) {
    // Under the address sanitizer the helper keeps the run's own options and adds a ceiling.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    std::string withCeiling = "ASAN_OPTIONS=";
    withCeiling += sanitizerOptions != nullptr ? sanitizerOptions : "";
    withCeiling += ":max_allocation_size_mb=2048";
    ChildProcess helper({"start", folder.Path().string()}, -1,
                        {"WENDRAKE_HELPER_MEMORY_MB=2048", withCeiling});
    StartReport report;
    if (const auto line = helper.ReadLine(std::chrono::seconds(60))) {
        std::sscanf(line->c_str(), "playing=%d lines=%d boxes=%d peak_kb=%ld", &report.playing,
                    &report.lines, &report.boxes, &report.peakKb);
    }
    if (report.playing == 1) {
        if (const auto line = helper.ReadLine(std::chrono::seconds(60))) {
            std::sscanf(line->c_str(), "asked=%d", &report.asked);
        }
    }
    const int status = helper.Wait(std::chrono::seconds(60));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "helper status " << status;
    return report;
}

struct BadFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    // Lines a start that succeeds loads; 0 when no game may start.
    int lines;
    // Whether refusing the file, with the message box, is as good as starting on it.
    bool mayRefuse;
    // Peak memory may exceed that of a start on a 2 KB file by this much.
    long extraKb;
};

void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

class BadQuestionFile : public testing::TestWithParam<BadFile> {};

TEST_P(BadQuestionFile, StartNeitherCrashesNorHangsAndStaysSmall) {
    long baselineKb;
    {
        TempFolder small;
        WriteBytes(small / "q.txt", ThousandShortLines());
        baselineKb = StartInHelper(small).peakKb;
        ASSERT_GT(baselineKb, 0);
    }
    TempFolder folder;
    GetParam().make(folder / "q.txt");
    const StartReport report = StartInHelper(folder);
    // Gigabytes on disk must not linger once the case is over, even if the checks fail.
    std::error_code ignored;
    std::filesystem::remove_all(folder / "q.txt", ignored);

    const bool starts = GetParam().lines > 0 && !(GetParam().mayRefuse && report.playing == 0);
    EXPECT_EQ(report.playing, starts ? 1 : 0);
    EXPECT_EQ(report.lines, GetParam().lines);
    EXPECT_EQ(report.boxes, starts ? 0 : 1);
    if (starts) {
        EXPECT_EQ(report.asked, 2) << "the first answer did not bring the next question";
    }
    EXPECT_LE(report.peakKb, baselineKb + GetParam().extraKb) << "baseline " << baselineKb;
}

std::string PairsOf(std::string_view question, std::string_view answer, int pairs) {
    std::string bytes;
    for (int i = 0; i < pairs; ++i) {
        bytes.append(question).append("\r\n").append(answer).append("\r\n");
    }
    return bytes;
}

// A few megabytes of slack: a read buffer, the allocator's own rounding, a sanitizer's shadow.
constexpr long kFewMbKb = 8 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Files, BadQuestionFile,
    testing::Values(
        // Whether a game may refuse a question line this long is the engine's to decide; what it
        // may not do is crash, hang, or hold more than the line.
        BadFile{"OneLineOf100MB",
                [](const std::filesystem::path& path) {
                    WriteBytes(path, std::string(100 << 20, 'x') + "\nabc\n");
                },
                2, true, 320 * 1024},
        BadFile{"TenMillionLines",
                [](const std::filesystem::path& path) {
                    std::string bytes;
                    bytes.reserve(20'000'000);
                    for (int i = 0; i < 5'000'000; ++i) {
                        bytes += "q\na\n";
                    }
                    WriteBytes(path, bytes);
                },
                1000, false, kFewMbKb},
        // The lines after the thousandth are never read, however much follows.
        BadFile{"SparseTenGiBAfterAFullGame",
                [](const std::filesystem::path& path) {
                    WriteSparseFile(path, ThousandShortLines(), 10 * kGiB);
                },
                1000, false, kFewMbKb},
        // Nothing but a hole: one line of ten gigabytes of NULs, which no game can hold or show,
        // so the start must refuse it long before memory runs out.
        BadFile{"SparseTenGiBOfNothing",
                [](const std::filesystem::path& path) { WriteSparseFile(path, "", 10 * kGiB); }, 0,
                false, 320 * 1024},
        BadFile{"InvalidCodePage932Bytes",
                [](const std::filesystem::path& path) {
                    WriteBytes(path,
                               PairsOf("\x81\xff\x82\x80\xa0\xfd\xfe", "abc", 3) + "\x81\r\n\xe0");
                },
                8, false, kFewMbKb},
        BadFile{"NulBytes",
                [](const std::filesystem::path& path) {
                    WriteBytes(path, PairsOf(std::string_view("\0q\0", 3),
                                             std::string_view("abc\0def", 7), 4));
                },
                8, false, kFewMbKb},
        BadFile{"DirectoryNamedQTxt",
                [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
                0, false, kFewMbKb},
        // No writer ever comes: opened or read as a file, it would block the start for good.
        BadFile{
            "FifoNamedQTxt",
            [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); },
            0, false, kFewMbKb},
        // Endless zeros, refused before a byte is read rather than at the load budget.
        BadFile{"LinkToDevZero",
                [](const std::filesystem::path& path) {
                    std::filesystem::create_symlink("/dev/zero", path);
                },
                0, false, kFewMbKb}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
