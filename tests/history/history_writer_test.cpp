// The writer's queue against real SQLite files held by a second connection, as another program
// holds them: the game end returns at once, the game is stored once the file is free, and the
// wait at exit is bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/history/history_schema.h"
#include "engine/history/history_writer.h"
#include "tests/history/support/writer_fixture.h"
#include "tests/support/held_transaction.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using Rows = std::vector<std::string>;

// The write lock of another program, and a read of another program on a file still empty,
// which keeps even the switch to WAL from happening.
struct Holder {
    const char* name;
    bool emptyFile;
    const char* begin;
};

void PrintTo(const Holder& holder, std::ostream* out) {
    *out << holder.name;
}

const Holder kHolders[] = {
    {"WriteLock", false,
     "BEGIN IMMEDIATE; INSERT INTO games (started_at, seconds, questions,"
     " hits, misses, accuracy, kpm, score) VALUES ('x', 1, 1, 1, 0, 1, 1, 1)"},
    {"ReadOfAnEmptyFile", true, "BEGIN; SELECT count(*) FROM sqlite_schema"},
};

class HistoryWriter : public WriterFixture {
  protected:
    bool Reported(HistoryState state) {
        for (const HistoryReport& report : Reports()) {
            if (report.state == state) {
                return true;
            }
        }
        return false;
    }

    Rows Count() const { return QueryRows(file, "SELECT count(*) FROM games"); }

    void MakeFile(bool empty) {
        if (empty) {
            WriteBytes(file, "");
        } else {
            CHistoryStore store(file);
            ASSERT_TRUE(store.Store(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f)));
        }
    }
};

class HeldHistory : public HistoryWriter, public testing::WithParamInterface<Holder> {
  protected:
    Rows Before() const { return GetParam().emptyFile ? Rows{} : Rows{"1"}; }
    Rows After() const { return GetParam().emptyFile ? Rows{"1"} : Rows{"2"}; }
};

TEST_P(HeldHistory, GameEndReturnsAtOnceAndTheTimerStoresTheGameLater) {
    MakeFile(GetParam().emptyFile);
    HeldTransaction held(file, GetParam().begin);
    ASSERT_TRUE(held.Held());
    const auto writer = MakeWriter(300ms);
    const auto start = std::chrono::steady_clock::now();
    writer->Enqueue(MakeGame("2026-12-22T00:01:00Z", 5, 0, 3.0f));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms);
    ASSERT_TRUE(WaitFor([this] { return Reported(HistoryState::Busy); }));
    EXPECT_EQ(Count(), Before());
    held.Release();
    EXPECT_TRUE(WaitFor([this] { return Count() == After(); }));
    // The writer tells the state after its commit, so the row may be seen first.
    EXPECT_TRUE(WaitFor([this] { return Reported(HistoryState::Ready); }));
}

TEST_P(HeldHistory, NextGameEndTriesTheQueueAgain) {
    MakeFile(GetParam().emptyFile);
    HeldTransaction held(file, GetParam().begin);
    ASSERT_TRUE(held.Held());
    // No timer within the test: only the next game can bring the first one in.
    const auto writer = MakeWriter(std::chrono::hours(1));
    writer->Enqueue(MakeGame("2026-12-22T00:01:00Z", 5, 0, 3.0f));
    ASSERT_TRUE(WaitFor([this] { return Reported(HistoryState::Busy); }));
    held.Release();
    writer->Enqueue(MakeGame("2026-12-22T00:02:00Z", 7, 0, 3.0f));
    ASSERT_TRUE(WaitFor([this] {
        return QueryRows(file, "SELECT count(*) FROM games WHERE started_at LIKE '2026%'") ==
               Rows{GetParam().emptyFile ? "2" : "3"};
    }));
    EXPECT_EQ(QueryRows(file, "SELECT hits FROM games ORDER BY id DESC LIMIT 2"), (Rows{"7", "5"}));
}

TEST_P(HeldHistory, ExitWaitIsBoundedAndCountsTheGamesLeft) {
    MakeFile(GetParam().emptyFile);
    HeldTransaction held(file, GetParam().begin);
    ASSERT_TRUE(held.Held());
    const auto writer = MakeWriter(kHistoryRetryInterval);
    writer->Enqueue(MakeGame("2026-12-22T00:01:00Z", 5, 0, 3.0f));
    writer->Enqueue(MakeGame("2026-12-22T00:02:00Z", 5, 0, 3.0f));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(writer->Finish(1000ms), 2u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    held.Release();
    EXPECT_EQ(Count(), Before());
}

INSTANTIATE_TEST_SUITE_P(Holders, HeldHistory, testing::ValuesIn(kHolders),
                         [](const testing::TestParamInfo<Holder>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HistoryWriter, ExitStoresWhatIsQueued) {
    const auto writer = MakeWriter(kHistoryRetryInterval);
    for (int game = 0; game < 5; ++game) {
        writer->Enqueue(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f));
    }
    EXPECT_EQ(writer->Finish(3000ms), 0u);
    EXPECT_EQ(Count(), Rows{"5"});
}

TEST_F(HistoryWriter, FileThatCanNeverTakeAGameDropsTheQueue) {
    ASSERT_TRUE(RunSql(file, "CREATE TABLE notes (text TEXT);"));
    const auto writer = MakeWriter(kHistoryRetryInterval);
    writer->Enqueue(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f));
    ASSERT_TRUE(WaitFor([this] { return Reported(HistoryState::Foreign); }));
    EXPECT_EQ(writer->Finish(3000ms), 0u);
}

TEST_F(HistoryWriter, FileAReaderFoundDamagedTakesNoMoreGames) {
    const auto writer = MakeWriter(kHistoryRetryInterval);
    writer->Refuse(HistoryState::Damaged);
    writer->Enqueue(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f));
    ASSERT_TRUE(WaitFor([this] { return Reported(HistoryState::Damaged); }));
    EXPECT_EQ(writer->Finish(0ms), 0u);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
