// The class server's outbox in the history file: a row a game, written in the game's own
// transaction only when the store keeps one, and the outbox an older file gains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/history/class_game_id.h"
#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

using Rows = std::vector<std::string>;

constexpr char kOutboxColumns[] =
    "SELECT started_at, seconds, questions, hits, misses, accuracy, kpm, score, grade, mode,"
    " practice, lesson, passed, set_aside FROM outbox ORDER BY id";

class Outbox : public testing::Test {
  protected:
    TempFolder folder;
    std::filesystem::path file = folder / kHistoryFileName;
};

TEST_F(Outbox, EachStoredGameGetsARowAsTheServerWillHoldIt) {
    FinishedGame ranked = MakeGame("2026-12-20T10:00:00Z", 300, 12, 60.0f, 20);
    ranked.grade = 4;
    FinishedGame lesson = MakeGame("2026-12-20T10:05:00Z", 120, 1, 30.0f);
    lesson.lesson = "romaji/01.txt";
    lesson.lessonPassed = true;
    lesson.mode = kKanaMode;
    lesson.practice = true;
    CHistoryStore store(file, {}, HistoryOutbox::Class);
    ASSERT_TRUE(store.Store(ranked, "0123456789abcdef0123456789abcdef"));
    ASSERT_TRUE(store.Store(lesson, "fedcba9876543210fedcba9876543210"));
    EXPECT_EQ(QueryRows(file, kOutboxColumns),
              (Rows{"2026-12-20T10:00:00Z|60.0|20|300|12|96.1538467407227|300.0|" +
                        std::to_string(ranked.score) + "|4|strict|0|NULL|0|NULL",
                    "2026-12-20T10:05:00Z|30.0|2|120|1|99.1735534667969|240.0|" +
                        std::to_string(lesson.score) + "|0|kana|1|romaji/01.txt|1|NULL"}));
    const Rows ids = QueryRows(file, "SELECT game_id FROM outbox");
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_TRUE(IsUuid(ids[0])) << ids[0];
    EXPECT_NE(ids[0], ids[1]);
}

// The record id keeps a game stored once; its outbox row must not come twice either.
TEST_F(Outbox, AGameGivenAgainByItsRecordIdAddsNoSecondRow) {
    CHistoryStore store(file, {}, HistoryOutbox::Class);
    const FinishedGame game = MakeGame("2026-12-20T10:00:00Z", 30, 0, 10.0f);
    ASSERT_TRUE(store.Store(game, "0123456789abcdef0123456789abcdef"));
    ASSERT_TRUE(store.Store(game, "0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(QueryRows(file, "SELECT count(*) FROM outbox"), Rows{"1"});
}

TEST_F(Outbox, WithoutAClassNoRowIsWritten) {
    CHistoryStore store(file);
    ASSERT_TRUE(store.Store(MakeGame("2026-12-20T10:00:00Z", 30, 0, 10.0f)));
    EXPECT_EQ(QueryRows(file, "SELECT count(*) FROM games"), Rows{"1"});
    EXPECT_EQ(QueryRows(file, "SELECT count(*) FROM outbox"), Rows{"0"});
}

// A failed commit takes the outbox row with the game: neither is there without the other.
TEST_F(Outbox, AFailedCommitLeavesNeitherTheGameNorItsRow) {
    constexpr int kIoError = 10;
    CHistoryStore store(
        file, [](HistoryWriteStep step) { return step == HistoryWriteStep::Commit ? kIoError : 0; },
        HistoryOutbox::Class);
    EXPECT_FALSE(store.Store(MakeGame("2026-12-20T10:00:00Z", 30, 0, 10.0f)));
    EXPECT_EQ(QueryRows(file, "SELECT (SELECT count(*) FROM games), (SELECT count(*) FROM outbox)"),
              Rows{"0|0"});
}

TEST_F(Outbox, AVersionSixFileGainsTheOutboxAndKeepsItsGames) {
    ASSERT_TRUE(RunSql(file, HistorySchemaSql() +
                                 "DROP TABLE outbox;"
                                 "INSERT INTO games (started_at, seconds, questions, hits, misses,"
                                 " accuracy, kpm, score) VALUES ('2026-01-01T00:00:00Z', 60, 20,"
                                 " 200, 0, 100, 200, 3000);"
                                 "PRAGMA application_id = " +
                                 std::to_string(kHistoryApplicationId) +
                                 "; PRAGMA user_version = 6;"));
    CHistoryStore store(file, {}, HistoryOutbox::Class);
    ASSERT_EQ(store.Open(), HistoryState::Ready);
    EXPECT_EQ(QueryRows(file, "PRAGMA user_version"), Rows{"7"});
    ASSERT_TRUE(store.Store(MakeGame("2026-02-01T00:00:00Z", 10, 1, 10.0f)));
    EXPECT_EQ(QueryRows(file, "SELECT started_at FROM games ORDER BY id"),
              (Rows{"2026-01-01T00:00:00Z", "2026-02-01T00:00:00Z"}));
    // Games stored before a class was set up are not sent: only the new one is in the outbox.
    EXPECT_EQ(QueryRows(file, "SELECT started_at FROM outbox"), Rows{"2026-02-01T00:00:00Z"});
}

struct GameIdCase {
    const char* name;
    const char* recordId;
    bool kept;
};

void PrintTo(const GameIdCase& row, std::ostream* out) {
    *out << row.name;
}

class GameIds : public testing::TestWithParam<GameIdCase> {};

TEST_P(GameIds, AUuidRecordIdIsKeptAndAnyOtherGetsANewVersionFourUuid) {
    const std::string id = ClassGameId(GetParam().recordId);
    ASSERT_TRUE(IsUuid(id)) << id;
    if (GetParam().kept) {
        EXPECT_EQ(id, GetParam().recordId);
        return;
    }
    EXPECT_EQ(id[14], '4');
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    EXPECT_NE(ClassGameId(GetParam().recordId), id);
}

INSTANTIATE_TEST_SUITE_P(
    RecordIds, GameIds,
    testing::Values(GameIdCase{"Uuid", "0a1b2c3d-4e5f-4a6b-8c7d-8e9fa0b1c2d3", true},
                    GameIdCase{"UpperCaseUuid", "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3", true},
                    GameIdCase{"ThirtyTwoDigits", "0123456789abcdef0123456789abcdef", false},
                    GameIdCase{"None", "", false},
                    GameIdCase{"DashMisplaced", "0a1b2c3d4-e5f-4a6b-8c7d-8e9fa0b1c2d3", false},
                    GameIdCase{"NotHex", "0a1b2c3d-4e5f-4a6b-8c7d-8e9fa0b1c2dg", false}));

}  // namespace
