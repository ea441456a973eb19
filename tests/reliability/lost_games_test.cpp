// Finished games against what ends or starves a whole process: a full disk under the history
// (a small tmpfs as the data folder, mounted in a mount namespace of a child's own), the
// program ended by SIGTERM with a game it could not store yet, and a writer killed with
// SIGKILL with a queued game; each time a later start stores the game, once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/history/history_schema.h"
#include "engine/history/history_writer.h"
#include "engine/history/pending_games.h"
#include "tests/reliability/support/child_process.h"
#include "tests/support/held_transaction.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using Rows = std::vector<std::string>;

constexpr int kCannotMount = 77;

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds longest = 10s) {
    const auto until = std::chrono::steady_clock::now() + longest;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Fills the file system of the folder to the last byte.
void FillDisk(const std::filesystem::path& filler) {
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

// In the child: the game that ends on the full disk stays queued, is said not recorded yet,
// and is stored once there is room again. Returns what went wrong, empty when nothing did.
std::string GameOnAFullDisk(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kHistoryFileName;
    {
        CHistoryStore store(file);
        if (!store.Store(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f))) {
            return "first game not stored";
        }
    }
    std::atomic<bool> failed = false;
    std::atomic<bool> stored = false;
    CHistoryWriter writer(
        file,
        [&](const HistoryReport& report) {
            if (report.bStartUp) {
                return;
            }
            failed = failed || (report.state == HistoryState::WriteFailed && report.queued == 1);
            stored = stored || report.state == HistoryState::Ready;
        },
        100ms);
    // The file is open before the disk fills, so that what fails is the game's commit.
    std::this_thread::sleep_for(300ms);
    FillDisk(folder / "filler");
    writer.Enqueue(MakeGame("2026-12-22T00:01:00Z", 7, 0, 3.0f));
    if (!WaitFor([&] { return failed.load(); })) {
        return stored ? "game on a full disk counted as stored" : "no failure reported";
    }
    if (stored || QueryRows(file, "SELECT count(*) FROM games") != Rows{"1"}) {
        return "game on a full disk said stored";
    }
    std::filesystem::remove(folder / "filler");
    if (!WaitFor([&] { return stored.load(); })) {
        return "game not stored once the disk had room";
    }
    if (QueryRows(file, "SELECT started_at FROM games ORDER BY id") !=
        Rows{"2026-12-22T00:00:00Z", "2026-12-22T00:01:00Z"}) {
        return "games not as played";
    }
    return writer.Finish(1000ms) == 0 ? "" : "queue not empty";
}

TEST(LostGames, GameEndingOnAFullDiskIsStoredOnceThereIsRoom) {
    TempFolder folder;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Root mounts in a namespace of its own; anyone else may where user namespaces are
        // allowed. The mount goes with the child.
        const int flags = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWNS | CLONE_NEWUSER;
        if (::unshare(flags) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=512k") != 0) {
            ::_exit(kCannotMount);
        }
        const std::string failure = GameOnAFullDisk(folder.Path());
        if (!failure.empty()) {
            std::fprintf(stderr, "%s\n", failure.c_str());
        }
        ::_exit(failure.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotMount) {
        GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// The built program, offscreen, on a data folder; its standard error goes to a file.
class Program {
  public:
    Program(const std::filesystem::path& folder, const std::filesystem::path& errors) {
        m_pid = ::fork();
        if (m_pid == 0) {
            const int log = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(log, STDERR_FILENO);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            const std::string data = folder.string();
            ::execl(WENDRAKE_BINARY, WENDRAKE_BINARY, "-d", data.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~Program() {
        if (m_pid > 0 && !m_bReaped) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Once the program catches the signal, it ends the way its close button does.
    bool Catches(int signal) const {
        return WaitFor([&] {
            std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
            std::string line;
            while (std::getline(status, line)) {
                if (line.starts_with("SigCgt:")) {
                    const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
                    return (mask >> (signal - 1) & 1) != 0;
                }
            }
            return false;
        });
    }
    // The wait status, or -1 when the program has not ended by then.
    int EndWith(int signal, std::chrono::milliseconds longest) {
        ::kill(m_pid, signal);
        int status = -1;
        WaitFor([&] { return ::waitpid(m_pid, &status, WNOHANG) == m_pid; }, longest);
        m_bReaped = status != -1;
        return status;
    }

  private:
    pid_t m_pid = -1;
    bool m_bReaped = false;
};

TEST(LostGames, SigtermKeepsTheQueuedGameForTheNextStart) {
    TempFolder folder;
    const std::filesystem::path file = folder / kHistoryFileName;
    {
        CHistoryStore store(file);
        ASSERT_TRUE(store.Store(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f)));
    }
    // The game a run could not store: queued at the start, the file held by another program.
    const CPendingGames pending(folder / kPendingFolderName);
    const PendingGame game{CPendingGames::NewRecordId(),
                           MakeGame("2026-12-22T00:01:00Z", 7, 0, 3.0f, 3)};
    CPendingGames::Release(pending.Keep(game));
    HeldTransaction held(file, "BEGIN IMMEDIATE");
    ASSERT_TRUE(held.Held());
    {
        Program program(folder.Path(), folder / "errors.txt");
        ASSERT_TRUE(program.Catches(SIGTERM));
        const int status = program.EndWith(SIGTERM, 10s);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    // The program works in its data folder, and names the file from there.
    const std::string named =
        "started_at=2026-12-22T00:01:00Z questions=3 score=307: kept for "
        "the next start in " +
        std::string(kPendingFolderName) + "/" + game.recordId + ".game";
    EXPECT_NE(ReadBytes(folder / "errors.txt").find(named), std::string::npos)
        << ReadBytes(folder / "errors.txt");
    EXPECT_EQ(PendingGameNames(folder.Path()), std::vector<std::string>{game.recordId + ".game"});
    held.Release();
    {
        Program program(folder.Path(), folder / "errors.txt");
        ASSERT_TRUE(program.Catches(SIGHUP));
        EXPECT_TRUE(WaitFor([&] { return PendingGameNames(folder.Path()).empty(); }));
        const int status = program.EndWith(SIGHUP, 10s);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    EXPECT_EQ(QueryRows(file, "SELECT started_at, questions FROM games ORDER BY id"),
              (Rows{"2026-12-22T00:00:00Z|2", "2026-12-22T00:01:00Z|3"}));
    EXPECT_EQ(ReadBytes(folder / "errors.txt").find("not recorded"), std::string::npos);
}

TEST(LostGames, SigkillAfterTheGameEndLosesNothingTheNextStartStores) {
    TempFolder folder;
    const std::filesystem::path file = folder / kHistoryFileName;
    WriteBytes(folder / "q.txt", "question\r\nabc def\r\n");
    WriteBytes(folder / "info.ini", "[QUESTION]\r\nMAX_Q=1\r\n");
    {
        CHistoryStore store(file);
        ASSERT_TRUE(store.Store(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f)));
    }
    HeldTransaction held(file, "BEGIN IMMEDIATE");
    ASSERT_TRUE(held.Held());
    {
        ChildProcess writer({"history", folder.Path().string(), "1"},
                            ::open("/dev/null", O_RDONLY | O_CLOEXEC));
        // The game ended and met the held file.
        ASSERT_EQ(writer.ReadLine(30s), "retry");
        writer.Kill();
        const int status = writer.Wait(30s);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    }
    ASSERT_EQ(PendingGameNames(folder.Path()).size(), 1u);
    held.Release();
    ChildProcess next({"history", folder.Path().string(), "1"},
                      ::open("/dev/null", O_RDONLY | O_CLOEXEC));
    while (next.ReadLine(30s)) {
    }
    EXPECT_EQ(next.Wait(60s), 0);
    // The killed run's game and the next run's own.
    EXPECT_EQ(QueryRows(file, "SELECT count(*) FROM games"), Rows{"3"});
    EXPECT_EQ(QueryRows(file, "SELECT count(*) FROM game_records"), Rows{"2"});
    EXPECT_EQ(PendingGameNames(folder.Path()), std::vector<std::string>{});
}

}  // namespace
