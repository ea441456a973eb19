// The history file under whole processes: two writers at once lose no game, a writer killed at
// any moment keeps every game it had stored, and a history that cannot be written leaves the
// game, its results and its ranking as they would be without it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/settings.h"
#include "engine/history/history_recorder.h"
#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
#include "engine/history/history_writer.h"
#include "engine/history/pending_games.h"
#include "tests/reliability/support/child_process.h"
#include "tests/reliability/support/game_player.h"
#include "tests/reliability/support/refusals.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

using Rows = std::vector<std::string>;

constexpr int kGamesEach = 100;

class HistoryProcesses : public testing::Test {
  protected:
    void SetUp() override {
        WriteBytes(folder / "q.txt", kTypeableQuestions);
        WriteBytes(folder / "info.ini", "[QUESTION]\r\nMAX_Q=1\r\n");
    }

    Rows Count() const { return QueryRows(file, "SELECT count(*) FROM games"); }

    TempFolder folder;
    std::filesystem::path file = folder / kHistoryFileName;
};

TEST_F(HistoryProcesses, TwoWritersAtOnceLoseNothing) {
    int gate[2];
    ASSERT_EQ(::pipe2(gate, O_CLOEXEC), 0);
    std::vector<std::unique_ptr<ChildProcess>> writers;
    for (int w = 0; w < 2; ++w) {
        writers.push_back(std::make_unique<ChildProcess>(
            std::vector<std::string>{"history", folder.Path().string(), std::to_string(kGamesEach)},
            gate[0]));
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (auto& writer : writers) {
        int stored = 0;
        while (const auto line = writer->ReadLine(std::chrono::seconds(120))) {
            // A game the other writer kept waiting is tried again, never dropped.
            EXPECT_NE(*line, "failed");
            stored += *line == "stored" ? 1 : 0;
        }
        EXPECT_EQ(stored, kGamesEach);
        EXPECT_EQ(writer->Wait(std::chrono::seconds(30)), 0);
    }
    EXPECT_EQ(Count(), Rows{std::to_string(2 * kGamesEach)});
    EXPECT_EQ(QueryRows(file, "SELECT count(*) FROM game_questions"),
              Rows{std::to_string(2 * kGamesEach)});
}

// Pending files of games the file holds already: each left by a kill between a commit and the
// file's removal, and said stored once more by the writer that meets it.
int StoredYetPending(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::string ids;
    for (const std::string& name : PendingGameNames(folder)) {
        ids += (ids.empty() ? "'" : ",'") + std::filesystem::path(name).stem().string() + "'";
    }
    return ids.empty() ? 0
                       : std::stoi(QueryRows(file,
                                             "SELECT count(*) FROM game_records WHERE"
                                             " record_id IN (" +
                                                 ids + ")")
                                       .at(0));
}

TEST_F(HistoryProcesses, KilledWriterKeepsEveryStoredGame) {
    std::mt19937 random(20261222);
    int storedSoFar = 0;
    int storedYetPending = 0;
    for (int kill = 1; kill <= 100; ++kill) {
        SCOPED_TRACE("after kill " + std::to_string(kill));
        int gate[2];
        ASSERT_EQ(::pipe2(gate, O_CLOEXEC), 0);
        ChildProcess writer({"history", folder.Path().string(), "0"}, gate[0]);
        ::close(gate[0]);
        ::close(gate[1]);
        ASSERT_EQ(writer.ReadLine(std::chrono::seconds(30)), "stored");
        int stored = 1;
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 20000);
        while (std::chrono::steady_clock::now() < until) {
            if (writer.ReadLine(std::chrono::milliseconds(1)) == "stored") {
                ++stored;
            }
        }
        writer.Kill();
        while (const auto line = writer.ReadLine(std::chrono::seconds(5))) {
            stored += *line == "stored" ? 1 : 0;
        }
        const int status = writer.Wait(std::chrono::seconds(30));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        storedSoFar += stored;
        // The one game being stored at the kill may have committed without saying so. The
        // games earlier kills left pending are stored first, and those the file held already
        // are said stored again but never added twice, as every game's record id is its own.
        const int rows = std::stoi(Count().at(0));
        ASSERT_GE(rows, storedSoFar - storedYetPending);
        ASSERT_LE(rows, storedSoFar + 1);
        storedSoFar = rows;
        storedYetPending = StoredYetPending(folder.Path(), file);
        ASSERT_EQ(QueryRows(file, "SELECT count(*) FROM game_records"), Count());
        ASSERT_EQ(QueryRows(file, "PRAGMA integrity_check"), Rows{"ok"});
    }
    // A writer that ends as it should stores whatever the kills left pending.
    ChildProcess last({"history", folder.Path().string(), "1"}, ::open("/dev/null", O_RDONLY));
    while (last.ReadLine(std::chrono::seconds(30))) {
    }
    EXPECT_EQ(last.Wait(std::chrono::seconds(60)), 0);
    EXPECT_EQ(PendingGameNames(folder.Path()), std::vector<std::string>{});
    EXPECT_EQ(QueryRows(file, "SELECT count(*) FROM game_records"), Count());
    CHistoryStore store(file);
    EXPECT_TRUE(store.Store(MakeGame("2026-12-22T00:00:00Z", 3, 0, 1.0f)));
}

// Two ranked games played right with a history that takes none of them: both show their
// results and ranking, and no message of the game's own appears.
void ExpectGamesUnaffected(const std::filesystem::path& folder) {
    std::mutex mutex;
    std::vector<HistoryState> reports;
    CHistoryWriter writer(folder / kHistoryFileName, [&](const HistoryReport& report) {
        const std::lock_guard lock(mutex);
        reports.push_back(report.state);
    });
    CHistoryRecorder recorder(writer);
    GamePlayer player(folder, &recorder);
    ASSERT_TRUE(player.PlayGame());
    ASSERT_TRUE(player.PlayGame());
    writer.Finish(std::chrono::milliseconds(600));
    EXPECT_FALSE(reports.empty());
    EXPECT_EQ(std::count(reports.begin(), reports.end(), HistoryState::Ready), 0);
    ASSERT_EQ(player.frontEnd.results.size(), 2u);
    ASSERT_EQ(player.frontEnd.rankings.size(), 2u);
    EXPECT_EQ(player.frontEnd.messageBoxes, 0);
    EXPECT_EQ(player.game.Record().m_bPlaying, 0);
    EXPECT_EQ(player.frontEnd.results[0].nTotal, player.frontEnd.results[1].nTotal);
}

struct BadHistory {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

void PrintTo(const BadHistory& row, std::ostream* out) {
    *out << row.name;
}

class UnwritableHistory : public HistoryProcesses,
                          public testing::WithParamInterface<BadHistory> {};

TEST_P(UnwritableHistory, GameResultsAndRankingGoOn) {
    GetParam().make(file);
    const bool regular = std::filesystem::is_regular_file(file);
    const std::string before = regular ? ReadBytes(file) : "";
    WriteBytes(folder / "info.ini", "");
    ExpectGamesUnaffected(folder.Path());
    if (regular) {
        EXPECT_EQ(ReadBytes(file), before);
    }
    // Both games' totals entered the ranking, above the defaults' best.
    const auto scores = ReadScores(folder / "info.ini");
    EXPECT_EQ(scores[1], scores[0]);
    EXPECT_EQ(scores[2], kDefaultScores[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnwritableHistory,
    testing::Values(
        BadHistory{"NotADatabase",
                   [](const std::filesystem::path& file) { WriteBytes(file, "not sqlite\n"); }},
        BadHistory{"NewerSchema",
                   [](const std::filesystem::path& file) {
                       ASSERT_TRUE(RunSql(file,
                                          "CREATE TABLE games (x); PRAGMA application_id"
                                          " = 1464095307; PRAGMA user_version = 99;"));
                   }},
        BadHistory{
            "FolderInItsPlace",
            [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }}),
    [](const testing::TestParamInfo<BadHistory>& info) { return std::string(info.param.name); });

class RefusedHistory : public HistoryProcesses, public testing::WithParamInterface<Refusal> {};

// The refusal is taken on in a child of its own, so the test keeps its rights and limits. A
// history with one game is there already, so the full disk meets a file in use.
TEST_P(RefusedHistory, GameGoesOnAndStoredGamesStay) {
    {
        CHistoryStore store(file);
        ASSERT_TRUE(store.Store(MakeGame("2026-12-21T00:00:00Z", 3, 0, 1.0f)));
    }
    WriteBytes(folder / "info.ini", "");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!GetParam().apply(folder.Path())) {
            ::_exit(3);
        }
        ExpectGamesUnaffected(folder.Path());
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(folder.Path().c_str(), 0700);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(Count(), Rows{"1"});
    EXPECT_EQ(QueryRows(file, "PRAGMA integrity_check"), Rows{"ok"});
}

INSTANTIATE_TEST_SUITE_P(System, RefusedHistory, testing::ValuesIn(kRefusals), RefusalName);

}  // namespace
