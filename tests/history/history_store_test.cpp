// The store against real SQLite files: what a stored game leaves in the file, the schema's
// version and migration, and the files it must leave alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/history/games_csv.h"
#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
#include "tests/support/held_transaction.h"
#include "tests/support/history_files.h"
#include "tests/support/not_regular_file.h"
#include "tests/support/temp_folder.h"

namespace {

using Rows = std::vector<std::string>;

std::vector<std::string> FolderNames(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class HistoryStore : public testing::Test {
  protected:
    TempFolder folder;
    std::filesystem::path file = folder / kHistoryFileName;
};

TEST_F(HistoryStore, NothingIsOpenedBeforeFirstUse) {
    CHistoryStore store(file);
    EXPECT_EQ(store.State(), HistoryState::Closed);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(HistoryStore, StoredGameReadsBack) {
    FinishedGame ranked = MakeGame("2026-12-20T10:00:00Z", 300, 12, 60.0f, 20);
    ranked.grade = 4;
    ranked.keys.Hit('a');
    ranked.keys.Miss('a', 's');
    ranked.keys.Miss('a', 's');
    ranked.keys.Miss(kEnterCharacter, 'x');
    ranked.questionTimes = {{"\x93\xfa\x96\x7b", "nihon", 3.5f, 2}, {"q", "ab", 1.25f, 0}};
    FinishedGame practice = MakeGame("2026-12-21T09:30:05Z", 10, 0, 5.0f);
    practice.practice = true;
    {
        CHistoryStore store(file);
        ASSERT_TRUE(store.Store(ranked));
        ASSERT_TRUE(store.Store(practice));
    }
    EXPECT_EQ(QueryRows(file,
                        "SELECT started_at, seconds, questions, hits, misses, round(accuracy, 3),"
                        " kpm, score, grade, mode, practice FROM games ORDER BY id"),
              (Rows{"2026-12-20T10:00:00Z|60.0|20|300|12|96.154|300.0|2300|B|strict|0",
                    "2026-12-21T09:30:05Z|5.0|2|10|0|100.0|120.0|210|NULL|strict|1"}));
    EXPECT_EQ(QueryRows(file, "SELECT game_id, key, due, missed FROM game_keys ORDER BY key"),
              (Rows{"1|10|1|1", "1|97|3|2"}));
    EXPECT_EQ(QueryRows(file,
                        "SELECT game_id, due, typed, count FROM game_confusions"
                        " ORDER BY due"),
              (Rows{"1|10|120|1", "1|97|115|2"}));
    EXPECT_EQ(QueryRows(file,
                        "SELECT hex(question), answer, seconds, misses FROM game_questions"
                        " WHERE game_id = 1 ORDER BY position"),
              (Rows{"93FA967B|nihon|3.5|2", "71|ab|1.25|0"}));
    EXPECT_EQ(QueryRows(file, "PRAGMA user_version"), Rows{std::to_string(kHistorySchemaVersion)});
    EXPECT_EQ(QueryRows(file, "PRAGMA application_id"),
              Rows{std::to_string(kHistoryApplicationId)});
    EXPECT_EQ(QueryRows(file, "PRAGMA journal_mode"), Rows{"wal"});
}

TEST_F(HistoryStore, KeyTimesAreStoredUnderTheNamesOfTheGamesKeys) {
    FinishedGame strict = MakeGame("2026-12-20T10:00:00Z", 30, 1, 6.0f);
    strict.keyTimes.Add('a', 3, false);
    strict.keyTimes.Add('a', 2, true);
    strict.keyTimes.Add(kEnterCharacter, 1, false);
    FinishedGame kana = MakeGame("2026-12-20T10:05:00Z", 30, 0, 6.0f);
    kana.mode = kKanaMode;
    kana.keyTimes.Add(5, 4, false);
    {
        CHistoryStore store(file);
        ASSERT_TRUE(store.Store(strict));
        ASSERT_TRUE(store.Store(kana));
    }
    EXPECT_EQ(QueryRows(file,
                        "SELECT game_id, key, ticks, timed, first_missed FROM game_key_times"
                        " ORDER BY game_id, key"),
              (Rows{"1|10|1|1|0", "1|97|5|2|1", "2|261|4|1|0"}));
}

// An older file made from the current schema less what came after its version, holding one
// game from before key times were kept.
struct OlderSchema {
    const char* name;
    int version;
    const char* drop;
};

void PrintTo(const OlderSchema& row, std::ostream* out) {
    *out << row.name;
}

class OlderSchemaFile : public HistoryStore, public testing::WithParamInterface<OlderSchema> {};

TEST_P(OlderSchemaFile, GainsTheKeyTimesAndKeepsItsGames) {
    ASSERT_TRUE(RunSql(file, HistorySchemaSql() + GetParam().drop +
                                 "INSERT INTO games (started_at, seconds, questions, hits, misses,"
                                 " accuracy, kpm, score) VALUES ('2026-01-01T00:00:00Z', 60, 20,"
                                 " 200, 0, 100, 200, 3000);"
                                 "PRAGMA application_id = " +
                                 std::to_string(kHistoryApplicationId) +
                                 "; PRAGMA user_version = " + std::to_string(GetParam().version) +
                                 ";"));
    FinishedGame game = MakeGame("2026-02-01T00:00:00Z", 10, 1, 10.0f);
    game.keyTimes.Add('b', 7, true);
    CHistoryStore store(file);
    ASSERT_EQ(store.Open(), HistoryState::Ready);
    ASSERT_TRUE(store.Store(game));
    EXPECT_EQ(QueryRows(file, "PRAGMA user_version"), Rows{std::to_string(kHistorySchemaVersion)});
    EXPECT_EQ(QueryRows(file, "SELECT id, started_at FROM games ORDER BY id"),
              (Rows{"1|2026-01-01T00:00:00Z", "2|2026-02-01T00:00:00Z"}));
    EXPECT_EQ(
        QueryRows(file, "SELECT game_id, key, ticks, timed, first_missed FROM game_key_times"),
        Rows{"2|98|7|1|1"});
}

INSTANTIATE_TEST_SUITE_P(
    Versions, OlderSchemaFile,
    testing::Values(OlderSchema{"Version3", 3,
                                "DROP TABLE game_records; DROP TABLE game_key_times;"},
                    OlderSchema{"Version4", 4, "DROP TABLE game_key_times;"}),
    [](const testing::TestParamInfo<OlderSchema>& info) { return std::string(info.param.name); });

TEST_F(HistoryStore, VersionOneIsMigratedWithItsGames) {
    ASSERT_TRUE(RunSql(file, R"sql(
        CREATE TABLE games (id INTEGER PRIMARY KEY, started_at TEXT NOT NULL,
            seconds REAL NOT NULL, questions INTEGER NOT NULL, hits INTEGER NOT NULL,
            misses INTEGER NOT NULL, accuracy REAL NOT NULL, kpm REAL NOT NULL,
            score INTEGER NOT NULL, grade TEXT);
        CREATE INDEX games_by_start ON games (started_at);
        CREATE TABLE game_keys (game_id INTEGER NOT NULL REFERENCES games (id),
            key INTEGER NOT NULL, due INTEGER NOT NULL, missed INTEGER NOT NULL,
            PRIMARY KEY (game_id, key)) WITHOUT ROWID;
        CREATE TABLE game_confusions (game_id INTEGER NOT NULL REFERENCES games (id),
            due INTEGER NOT NULL, typed INTEGER NOT NULL, count INTEGER NOT NULL,
            PRIMARY KEY (game_id, due, typed)) WITHOUT ROWID;
        CREATE TABLE game_questions (game_id INTEGER NOT NULL REFERENCES games (id),
            position INTEGER NOT NULL, question BLOB NOT NULL, answer BLOB NOT NULL,
            seconds REAL NOT NULL, misses INTEGER NOT NULL,
            PRIMARY KEY (game_id, position)) WITHOUT ROWID;
        INSERT INTO games VALUES (1, '2026-01-02T03:04:05Z', 50.0, 20, 250, 5, 98.04, 300.0,
            4000, 'A');
        INSERT INTO game_keys VALUES (1, 97, 40, 5);
        INSERT INTO game_questions VALUES (1, 0, X'93FA967B', 'nihon', 300.0, 1);
        PRAGMA application_id = 1464095307;
        PRAGMA user_version = 1;
    )sql"));
    CHistoryStore store(file);
    ASSERT_EQ(store.Open(), HistoryState::Ready);
    ASSERT_TRUE(store.Store(MakeGame("2026-02-01T00:00:00Z", 10, 1, 10.0f)));
    EXPECT_EQ(QueryRows(file, "SELECT id, started_at, grade, mode, practice FROM games"),
              (Rows{"1|2026-01-02T03:04:05Z|A|strict|0", "2|2026-02-01T00:00:00Z|NULL|strict|0"}));
    EXPECT_EQ(QueryRows(file, "SELECT time_limit, scoring FROM games"), (Rows{"0|NULL", "0|NULL"}));
    EXPECT_EQ(QueryRows(file, "PRAGMA user_version"), Rows{std::to_string(kHistorySchemaVersion)});
    const auto statistics = store.ReadStatistics("2026-01-01T00:00:00Z");
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->keys['a'].due, 40);
    // The old game's question, the slowest, read in the only encoding version 1 knew.
    ASSERT_FALSE(statistics->slowest.empty());
    EXPECT_EQ(statistics->slowest[0].question, "\x93\xfa\x96\x7b");
    EXPECT_EQ(statistics->slowest[0].encoding, TextEncoding::Cp932);
}

// A file the store must neither write to nor take over: each case makes one in the folder.
struct ForeignFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    HistoryState state;
    // In place of make: something that is not a regular file.
    std::optional<NotRegularKind> notRegular = std::nullopt;
};

void PrintTo(const ForeignFile& file, std::ostream* out) {
    *out << file.name;
}

void MakeOurs(const std::filesystem::path& file, int version) {
    const std::string sql = HistorySchemaSql() +
                            "PRAGMA application_id = " + std::to_string(kHistoryApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(version) + ";";
    ASSERT_TRUE(RunSql(file, sql));
}

const ForeignFile kForeignFiles[] = {
    {"NotADatabase",
     [](const std::filesystem::path& file) { WriteBytes(file, std::string(1 << 20, 'x')); },
     HistoryState::Damaged},
    {"TextFile", [](const std::filesystem::path& file) { WriteBytes(file, "games\n"); },
     HistoryState::Damaged},
    {"HeaderWithoutPages",
     [](const std::filesystem::path& file) {
         WriteBytes(file, std::string("SQLite format 3\0", 16) + std::string(84, '\xff'));
     },
     HistoryState::Damaged},
    {"AnotherProgramsDatabase",
     [](const std::filesystem::path& file) {
         ASSERT_TRUE(RunSql(file,
                            "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES "
                            "('mine');"));
     },
     HistoryState::Foreign},
    {"OurTablesUnderAnotherId",
     [](const std::filesystem::path& file) {
         ASSERT_TRUE(RunSql(
             file, HistorySchemaSql() + "PRAGMA application_id = 7; PRAGMA user_version = 2;"));
     },
     HistoryState::Foreign},
    {"NewerSchema",
     [](const std::filesystem::path& file) { MakeOurs(file, kHistorySchemaVersion + 1); },
     HistoryState::Newer},
    {"Fifo", nullptr, HistoryState::NotRegularFile, NotRegularKind::Fifo},
    {"LinkToDevNull", nullptr, HistoryState::NotRegularFile, NotRegularKind::LinkToDevNull},
    {"LinkToDevZero", nullptr, HistoryState::NotRegularFile, NotRegularKind::LinkToDevZero},
};

class LeftAlone : public HistoryStore, public testing::WithParamInterface<ForeignFile> {};

TEST_P(LeftAlone, NeitherWrittenNorTakenOver) {
    std::optional<BlockingFifo> fifo;
    if (GetParam().notRegular) {
        MakeNotRegularFile(*GetParam().notRegular, file, fifo);
    } else {
        GetParam().make(file);
    }
    const bool regular = std::filesystem::is_regular_file(file);
    const std::string before = regular ? ReadBytes(file) : "";
    {
        CHistoryStore store(file);
        EXPECT_EQ(store.Open(), GetParam().state);
        EXPECT_FALSE(store.Store(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f)));
        EXPECT_FALSE(store.ReadStatistics("2026-01-01T00:00:00Z"));
        EXPECT_FALSE(store.GamesCsv());
    }
    CHistoryFileReader reader(file);
    EXPECT_EQ(reader.Open(), GetParam().state);
    EXPECT_FALSE(reader.ReadStatistics("2026-01-01T00:00:00Z"));
    EXPECT_FALSE(reader.GamesCsv());
    if (regular) {
        EXPECT_EQ(ReadBytes(file), before);
    }
    // No journal, WAL or shared-memory file beside it.
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{kHistoryFileName});
}

INSTANTIATE_TEST_SUITE_P(Files, LeftAlone, testing::ValuesIn(kForeignFiles),
                         [](const testing::TestParamInfo<ForeignFile>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HistoryStore, FolderInPlaceOfTheFileCannotBeOpened) {
    std::filesystem::create_directory(file);
    CHistoryStore store(file);
    EXPECT_EQ(store.Open(), HistoryState::CannotOpen);
    EXPECT_FALSE(store.Store(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f)));
    // Once the way is clear, the next game is stored by the same store.
    std::filesystem::remove(file);
    EXPECT_TRUE(store.Store(MakeGame("2026-12-22T00:01:00Z", 5, 0, 3.0f)));
    EXPECT_EQ(store.GameCount(), 1);
}

TEST_F(HistoryStore, FileOfTheCurrentVersionIsUsedAsItIs) {
    MakeOurs(file, kHistorySchemaVersion);
    CHistoryStore store(file);
    EXPECT_TRUE(store.Store(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f)));
    EXPECT_EQ(store.GameCount(), 1);
}

// A reader of the window thread next to another program's transaction: it opens and reads, or
// says the file is busy, well within a second, and never makes a file.
TEST_F(HistoryStore, ReaderDoesNotWaitForAnotherProgramsWriteLock) {
    {
        CHistoryStore store(file);
        ASSERT_TRUE(store.Store(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f)));
    }
    HeldTransaction held(file, "BEGIN IMMEDIATE; DELETE FROM games");
    ASSERT_TRUE(held.Held());
    CHistoryFileReader reader(file);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(reader.GameCount(), 1) << "the last commit, as WAL shows it";
    EXPECT_TRUE(reader.ReadStatistics("2026-01-01T00:00:00Z"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(HistoryStore, ReaderOfAMissingOrEmptyFileSeesNoGamesAndMakesNothing) {
    CHistoryFileReader missing(file);
    EXPECT_EQ(missing.GameCount(), 0);
    EXPECT_EQ(missing.State(), HistoryState::Empty);
    EXPECT_FALSE(std::filesystem::exists(file));
    WriteBytes(file, "");
    HeldTransaction held(file, "BEGIN; SELECT count(*) FROM sqlite_schema");
    ASSERT_TRUE(held.Held());
    CHistoryFileReader empty(file);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(empty.GamesCsv(), std::string(kGamesCsvColumns) + "\r\n");
    EXPECT_EQ(empty.GameCount(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{kHistoryFileName});
}

// The first open meets a read of another program on the file it has just made: it gives up
// within the busy timeout, and the empty file it leaves is a new file to the next open.
TEST_F(HistoryStore, FirstOpenHeldUpGivesUpInTimeAndItsEmptyFileIsNew) {
    WriteBytes(file, "");
    HeldTransaction held(file, "BEGIN; SELECT count(*) FROM sqlite_schema");
    ASSERT_TRUE(held.Held());
    {
        CHistoryStore store(file);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(store.Store(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f)));
        EXPECT_EQ(store.State(), HistoryState::Busy);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }
    held.Release();
    CHistoryFileReader reader(file);
    EXPECT_EQ(reader.Open(), HistoryState::Empty);
    CHistoryStore store(file);
    EXPECT_TRUE(store.Store(MakeGame("2026-12-22T00:01:00Z", 5, 0, 3.0f)));
    EXPECT_EQ(reader.GameCount(), 1);
}

// Pages overwritten after the schema's: the file opens, and only a read meets the damage.
TEST_F(HistoryStore, DamageFoundByAReadStopsTheStore) {
    {
        CHistoryStore store(file);
        for (int game = 0; game < 20; ++game) {
            ASSERT_TRUE(store.Store(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f, 50)));
        }
    }
    std::string bytes = ReadBytes(file);
    constexpr std::size_t kPage = 4096;
    ASSERT_GT(bytes.size(), 4 * kPage);
    std::fill(bytes.begin() + kPage, bytes.end(), '\x5a');
    WriteBytes(file, bytes);
    CHistoryStore store(file);
    ASSERT_EQ(store.Open(), HistoryState::Ready);
    EXPECT_FALSE(store.ReadStatistics("2026-01-01T00:00:00Z"));
    EXPECT_EQ(store.State(), HistoryState::Damaged);
    EXPECT_FALSE(store.Store(MakeGame("2026-12-22T00:01:00Z", 5, 0, 3.0f)));
    EXPECT_EQ(ReadBytes(file), bytes);
}

}  // namespace
