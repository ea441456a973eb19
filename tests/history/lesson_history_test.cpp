// The lesson column of the history: games stored with their lesson, the passes and best figures
// the lesson window reads, and a file of the version before lessons brought up to date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

using Rows = std::vector<std::string>;

// hits over seconds gives the keys per minute; misses set the accuracy.
FinishedGame LessonGame(const char* lesson, std::int32_t hits, std::int32_t misses, float seconds) {
    FinishedGame game = MakeGame("2026-12-24T10:00:00Z", hits, misses, seconds);
    game.lesson = lesson;
    return game;
}

class LessonHistory : public testing::Test {
  protected:
    TempFolder folder;
    std::filesystem::path file = folder / kHistoryFileName;
};

TEST_F(LessonHistory, PassesAndBestsComeFromTheLessonsOwnGames) {
    CHistoryStore store(file);
    // 95 % at 60 keys a minute, then 99 % at 30: neither game reaches both 96 % and 50.
    ASSERT_TRUE(store.Store(LessonGame("romaji/02.txt", 95, 5, 95.0f)));
    ASSERT_TRUE(store.Store(LessonGame("romaji/02.txt", 99, 1, 198.0f)));
    // Both at once, though in another lesson's game and in free practice.
    ASSERT_TRUE(store.Store(LessonGame("romaji/03.txt", 100, 0, 60.0f)));
    ASSERT_TRUE(store.Store(MakeGame("2026-12-24T11:00:00Z", 500, 0, 60.0f)));
    ASSERT_TRUE(store.Store(LessonGame("romaji/01.txt", 90, 10, 90.0f)));
    const auto records = store.LessonRecords({{"romaji/01.txt", 90.0, 60.0},
                                              {"romaji/02.txt", 96.0, 50.0},
                                              {"romaji/02.txt", 95.0, 60.0},
                                              {"romaji/04.txt", 90.0, 60.0}});
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 4u);
    EXPECT_TRUE((*records)[0].passed);
    EXPECT_EQ((*records)[0].games, 1);
    EXPECT_FALSE((*records)[1].passed);
    EXPECT_EQ((*records)[1].games, 2);
    EXPECT_DOUBLE_EQ((*records)[1].bestAccuracy, 99.0);
    EXPECT_DOUBLE_EQ((*records)[1].bestKpm, 60.0);
    // Targets reached exactly pass.
    EXPECT_TRUE((*records)[2].passed);
    EXPECT_EQ((*records)[3].games, 0);
    EXPECT_FALSE((*records)[3].passed);
    EXPECT_DOUBLE_EQ((*records)[3].bestKpm, 0.0);
    EXPECT_EQ(QueryRows(file, "SELECT count(*) FROM games WHERE lesson IS NULL"), Rows{"1"});
}

// A timed lesson's games keep their figures but pass nothing, whatever targets come with it.
TEST_F(LessonHistory, TimedLessonIsNeverPassed) {
    CHistoryStore store(file);
    ASSERT_TRUE(store.Store(LessonGame("time-attack/01.txt", 500, 0, 60.0f)));
    const auto records = store.LessonRecords(
        {{"time-attack/01.txt", 95.0, 100.0, true}, {"time-attack/01.txt", 95.0, 100.0, false}});
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    EXPECT_FALSE((*records)[0].passed);
    EXPECT_EQ((*records)[0].games, 1);
    EXPECT_DOUBLE_EQ((*records)[0].bestKpm, 500.0);
    EXPECT_TRUE((*records)[1].passed) << "the same game under targets";
}

TEST_F(LessonHistory, CsvNamesEachGamesLesson) {
    CHistoryStore store(file);
    ASSERT_TRUE(store.Store(LessonGame("lessons/my, own.txt", 10, 0, 10.0f)));
    const auto csv = store.GamesCsv();
    ASSERT_TRUE(csv);
    EXPECT_TRUE(csv->ends_with(",strict,0,\"lessons/my, own.txt\",0,,,,,\r\n")) << *csv;
}

TEST_F(LessonHistory, VersionTwoGainsTheLessonColumn) {
    // Version 2 is the current schema without the lesson column and its index, and without
    // the record ids of version 4.
    ASSERT_TRUE(RunSql(file, HistorySchemaSql() +
                                 "DROP TABLE game_records;"
                                 "DROP INDEX games_by_lesson;"
                                 "ALTER TABLE games DROP COLUMN lesson;"
                                 "INSERT INTO games (started_at, seconds, questions, hits, misses,"
                                 " accuracy, kpm, score) VALUES ('2026-01-01T00:00:00Z', 60, 20,"
                                 " 200, 0, 100, 200, 3000);"
                                 "PRAGMA application_id = " +
                                 std::to_string(kHistoryApplicationId) +
                                 "; PRAGMA user_version = 2;"));
    CHistoryStore store(file);
    ASSERT_EQ(store.Open(), HistoryState::Ready);
    ASSERT_TRUE(store.Store(LessonGame("kana/01.txt", 60, 0, 60.0f)));
    EXPECT_EQ(QueryRows(file, "SELECT id, lesson FROM games ORDER BY id"),
              (Rows{"1|NULL", "2|kana/01.txt"}));
    EXPECT_EQ(QueryRows(file, "PRAGMA user_version"), Rows{std::to_string(kHistorySchemaVersion)});
    EXPECT_EQ(QueryRows(file, "SELECT count(*) FROM sqlite_master WHERE name = 'games_by_lesson'"),
              Rows{"1"});
}

}  // namespace
