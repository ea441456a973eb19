// No finished game is lost to the file: a write that fails at any step keeps the game queued,
// a history deleted, moved or replaced under the writer gets no game in the file it lost, a
// game waits in its pending file until it is stored (once, however often it is met), a
// damaged pending file is set aside, and an older file is brought up to date by the writer
// alone.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/history/history_schema.h"
#include "engine/history/history_writer.h"
#include "engine/history/pending_games.h"
#include "tests/history/support/writer_fixture.h"
#include "tests/support/held_transaction.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using Rows = std::vector<std::string>;

// SQLite's result codes, without its header in the tests.
constexpr int kSqliteIoErr = 10;
constexpr int kSqliteFull = 13;

class KeptGames : public WriterFixture {
  protected:
    std::unique_ptr<CHistoryWriter> MakeWriter(HistoryFault fault = {}) {
        return WriterFixture::MakeWriter(50ms, std::move(fault));
    }

    bool Reported(HistoryState state, std::size_t queued) {
        for (const HistoryReport& report : Reports()) {
            if (!report.bStartUp && report.state == state && report.queued == queued) {
                return true;
            }
        }
        return false;
    }

    static Rows Starts(const std::filesystem::path& at) {
        return QueryRows(at, "SELECT started_at FROM games ORDER BY id");
    }

    std::vector<std::string> PendingNames() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(folder / kPendingFolderName, error)) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

    void StoreFirstGame() {
        CHistoryStore store(file);
        ASSERT_TRUE(store.Store(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f)));
    }
};

struct FailingStep {
    const char* name;
    HistoryWriteStep step;
    int error;
};

void PrintTo(const FailingStep& row, std::ostream* out) {
    *out << row.name;
}

class FailedWrite : public KeptGames, public testing::WithParamInterface<FailingStep> {};

TEST_P(FailedWrite, KeepsTheGameQueuedAndStoresItOnceTheWriteSucceeds) {
    StoreFirstGame();
    std::atomic<bool> failing = true;
    const auto writer = MakeWriter([&failing, row = GetParam()](HistoryWriteStep step) {
        return failing && step == row.step ? row.error : 0;
    });
    writer->Enqueue(MakeGame("2026-12-22T00:01:00Z", 7, 0, 3.0f));
    ASSERT_TRUE(WaitFor([this] { return Reported(HistoryState::WriteFailed, 1); }));
    EXPECT_FALSE(Reported(HistoryState::Ready, 0));
    EXPECT_EQ(Starts(file), Rows{"2026-12-22T00:00:00Z"});
    EXPECT_TRUE(IsWorthRetrying(HistoryState::WriteFailed));
    failing = false;
    ASSERT_TRUE(WaitFor([this] { return Reported(HistoryState::Ready, 0); }));
    EXPECT_EQ(Starts(file), (Rows{"2026-12-22T00:00:00Z", "2026-12-22T00:01:00Z"}));
    EXPECT_EQ(QueryRows(file, "PRAGMA integrity_check"), Rows{"ok"});
    EXPECT_EQ(writer->Finish(1000ms), 0u);
    EXPECT_EQ(PendingNames(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailedWrite,
    testing::Values(FailingStep{"BeginOnAFullDisk", HistoryWriteStep::Begin, kSqliteFull},
                    FailingStep{"InsertOnAFullDisk", HistoryWriteStep::Insert, kSqliteFull},
                    FailingStep{"CommitOnAFullDisk", HistoryWriteStep::Commit, kSqliteFull},
                    FailingStep{"CommitWithAnIoError", HistoryWriteStep::Commit, kSqliteIoErr}),
    [](const testing::TestParamInfo<FailingStep>& info) { return std::string(info.param.name); });

// What happens to the file under the running writer; returns where the old file went, if
// anywhere.
struct LostFile {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path& file)> act;
};

void PrintTo(const LostFile& row, std::ostream* out) {
    *out << row.name;
}

const LostFile kLostFiles[] = {
    {"Deleted",
     [](const std::filesystem::path& file) {
         std::filesystem::remove(file);
         return std::filesystem::path();
     }},
    {"MovedAway",
     [](const std::filesystem::path& file) {
         const std::filesystem::path moved = file.parent_path() / "old.sqlite3";
         std::filesystem::rename(file, moved);
         return moved;
     }},
    {"ReplacedByAnotherHistory",
     [](const std::filesystem::path& file) {
         const std::filesystem::path other = file.parent_path() / "other.sqlite3";
         {
             CHistoryStore store(other);
             EXPECT_TRUE(store.Store(MakeGame("2026-01-01T00:00:00Z", 1, 0, 1.0f)));
         }
         const std::filesystem::path moved = file.parent_path() / "old.sqlite3";
         std::filesystem::rename(file, moved);
         std::filesystem::rename(other, file);
         return moved;
     }},
};

class HistoryGone : public KeptGames, public testing::WithParamInterface<LostFile> {};

TEST_P(HistoryGone, NextGameGoesToTheFileAtThePath) {
    const auto writer = MakeWriter();
    writer->Enqueue(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f));
    ASSERT_TRUE(WaitFor([this] { return Reported(HistoryState::Ready, 0); }));
    const Rows before = Starts(file);
    const std::filesystem::path old = GetParam().act(file);
    writer->Enqueue(MakeGame("2026-12-22T00:01:00Z", 7, 0, 3.0f));
    // The file at the path is read only once the writer has let the old one go: until then the
    // old file's WAL may stand beside the new one, and a reader would take it for the new one's.
    ASSERT_TRUE(WaitFor([this] {
        return PendingNames().empty() && Reported(HistoryState::Ready, 0) &&
               Starts(file).size() >= 1;
    }));
    EXPECT_EQ(writer->Finish(1000ms), 0u);
    const Rows at = Starts(file);
    ASSERT_FALSE(at.empty());
    EXPECT_EQ(at.back(), "2026-12-22T00:01:00Z");
    if (!old.empty()) {
        EXPECT_EQ(Starts(old), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HistoryGone, testing::ValuesIn(kLostFiles),
                         [](const testing::TestParamInfo<LostFile>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(KeptGames, GameNotStoredAtTheEndIsStoredByTheNextStart) {
    StoreFirstGame();
    HeldTransaction held(file, "BEGIN IMMEDIATE");
    ASSERT_TRUE(held.Held());
    {
        const auto writer = MakeWriter();
        writer->Enqueue(MakeGame("2026-12-22T00:01:00Z", 7, 0, 3.0f, 4));
        ASSERT_EQ(PendingNames().size(), 1u);
        EXPECT_EQ(writer->Finish(0ms), 1u);
        const std::vector<UnstoredGame> unstored = writer->Unstored();
        ASSERT_EQ(unstored.size(), 1u);
        EXPECT_EQ(unstored[0].startedAt, "2026-12-22T00:01:00Z");
        EXPECT_EQ(unstored[0].questions, 4);
        EXPECT_EQ(unstored[0].score, 407);
        EXPECT_EQ(unstored[0].pendingFile.filename(), PendingNames().at(0));
    }
    held.Release();
    const auto next = MakeWriter();
    ASSERT_TRUE(WaitFor([this] { return PendingNames().empty(); }));
    EXPECT_EQ(Starts(file), (Rows{"2026-12-22T00:00:00Z", "2026-12-22T00:01:00Z"}));
    EXPECT_EQ(QueryRows(file, "SELECT questions, score FROM games WHERE id = 2"), Rows{"4|407"});
}

TEST_F(KeptGames, PendingFileOfAStoredGameAddsNothing) {
    // A crash between the commit and the pending file's removal.
    const PendingGame pending{CPendingGames::NewRecordId(),
                              MakeGame("2026-12-22T00:01:00Z", 7, 0, 3.0f)};
    {
        CHistoryStore store(file);
        ASSERT_TRUE(store.Store(pending.game, pending.recordId));
    }
    const CPendingGames folderOfPending(folder / kPendingFolderName);
    CPendingGames::Release(folderOfPending.Keep(pending));
    const auto writer = MakeWriter();
    ASSERT_TRUE(WaitFor([this] { return PendingNames().empty(); }));
    EXPECT_EQ(Starts(file), Rows{"2026-12-22T00:01:00Z"});
    EXPECT_EQ(QueryRows(file, "SELECT record_id, game_id FROM game_records"),
              Rows{pending.recordId + "|1"});
}

TEST_F(KeptGames, PendingFileKeepsEveryFigureOfTheGame) {
    FinishedGame game = MakeGame("2026-12-22T00:01:00Z", 7, 2, 3.5f, 3);
    game.mode = kKanaMode;
    game.practice = true;
    game.lesson = "kana/01.txt";
    game.encoding = TextEncoding::Utf8;
    game.grade = 4;
    game.keys.Hit('a');
    game.keys.Miss('b', 'v');
    game.keys.Miss(kEnterCharacter, 'x');
    game.questionTimes[1] = {std::string("\xe3\x81\x82\0z", 5), "a", 1.25f, 2};
    const auto decoded = DecodePendingGame(EncodePendingGame({"0123abcd", game}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->recordId, "0123abcd");
    const FinishedGame& read = decoded->game;
    EXPECT_EQ(read.startedAt, game.startedAt);
    EXPECT_EQ(read.seconds, game.seconds);
    EXPECT_EQ(read.questions, game.questions);
    EXPECT_EQ(read.hits, game.hits);
    EXPECT_EQ(read.misses, game.misses);
    EXPECT_EQ(read.accuracy, game.accuracy);
    EXPECT_EQ(read.kpm, game.kpm);
    EXPECT_EQ(read.score, game.score);
    EXPECT_EQ(read.grade, game.grade);
    EXPECT_EQ(read.mode, game.mode);
    EXPECT_EQ(read.practice, game.practice);
    EXPECT_EQ(read.lesson, game.lesson);
    EXPECT_EQ(read.encoding, game.encoding);
    EXPECT_EQ(read.keys.due, game.keys.due);
    EXPECT_EQ(read.keys.missed, game.keys.missed);
    EXPECT_EQ(read.keys.confusions, game.keys.confusions);
    ASSERT_EQ(read.questionTimes.size(), 3u);
    EXPECT_EQ(read.questionTimes[1].question, game.questionTimes[1].question);
    EXPECT_EQ(read.questionTimes[1].seconds, 1.25f);
    EXPECT_EQ(read.questionTimes[1].misses, 2);
}

struct Damage {
    const char* name;
    std::function<std::string(std::string bytes)> apply;
};

void PrintTo(const Damage& row, std::ostream* out) {
    *out << row.name;
}

const Damage kDamages[] = {
    {"Empty", [](std::string) { return std::string(); }},
    {"CutShort", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"OneByteChanged",
     [](std::string bytes) {
         bytes[bytes.size() / 2] ^= 0x20;
         return bytes;
     }},
    {"LaterFormat",
     [](std::string bytes) {
         bytes[8] = 5;
         return bytes;
     }},
    {"Junk", [](std::string) { return std::string(4096, '\xff'); }},
};

class DamagedPendingFile : public KeptGames, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedPendingFile, IsSetAsideAndNamedAndTheWholeOnesAreStored) {
    const CPendingGames pending(folder / kPendingFolderName);
    const PendingGame whole{CPendingGames::NewRecordId(),
                            MakeGame("2026-12-22T00:01:00Z", 7, 0, 3.0f)};
    CPendingGames::Release(pending.Keep(whole));
    const PendingGame damaged{CPendingGames::NewRecordId(),
                              MakeGame("2026-12-22T00:02:00Z", 9, 0, 3.0f)};
    WriteBytes(pending.FileOf(damaged.recordId), GetParam().apply(EncodePendingGame(damaged)));
    const auto writer = MakeWriter();
    ASSERT_TRUE(WaitFor([this] { return Reported(HistoryState::Ready, 0); }));
    EXPECT_EQ(Starts(file), Rows{"2026-12-22T00:01:00Z"});
    const std::filesystem::path aside =
        folder / kPendingFolderName / kSetAsideFolderName / (damaged.recordId + ".game");
    EXPECT_TRUE(std::filesystem::exists(aside));
    std::vector<std::filesystem::path> named;
    for (const HistoryReport& report : Reports()) {
        named.insert(named.end(), report.setAside.begin(), report.setAside.end());
    }
    EXPECT_EQ(named, std::vector<std::filesystem::path>{aside});
    EXPECT_EQ(PendingNames(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedPendingFile, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(KeptGames, OlderFileIsBroughtUpToDateByTheWriterAtStartUpNotByAReader) {
    StoreFirstGame();
    ASSERT_TRUE(RunSql(file, "DROP TABLE game_records; PRAGMA user_version = 3;"));
    CHistoryFileReader reader(file);
    EXPECT_EQ(reader.Open(), HistoryState::Older);
    EXPECT_FALSE(reader.GameCount());
    EXPECT_EQ(QueryRows(file, "PRAGMA user_version"), Rows{"3"});
    const auto writer = MakeWriter();
    ASSERT_TRUE(WaitFor([this] {
        return QueryRows(file, "PRAGMA user_version") ==
               Rows{std::to_string(kHistorySchemaVersion)};
    }));
    EXPECT_EQ(reader.GameCount(), 1);
    ASSERT_FALSE(Reports().empty());
    EXPECT_TRUE(Reports().front().bStartUp);
    EXPECT_EQ(Reports().front().state, HistoryState::Ready);
}

}  // namespace
