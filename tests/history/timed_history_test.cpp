// Timed games in the history: what a stored one leaves in the games table, a file of the
// version before them brought up to date, each timed lesson's top five, the order a game not
// stored yet takes in it, and the export's columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
#include "engine/history/timed_games.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

using Rows = std::vector<std::string>;

constexpr char kTimedColumns[] =
    "SELECT time_limit, scoring, timed_score, exam_characters, exam_deduction, exam_grade"
    " FROM games ORDER BY id";

class TimedHistory : public testing::Test {
  protected:
    void Store(const FinishedGame& game) { ASSERT_TRUE(store.Store(game)); }

    TempFolder folder;
    std::filesystem::path file = folder / kHistoryFileName;
    CHistoryStore store{file};
};

TEST_F(TimedHistory, TimedGamesAreStoredWithEveryFigure) {
    FinishedGame exam =
        MakeTimedGame("2026-12-20T10:00:00Z", "exam/one.txt", TimedScoring::Exam, 512, "2級");
    exam.timed.timeLimit = 600;
    Store(exam);
    Store(MakeTimedGame("2026-12-20T11:00:00Z", "attack/60.txt", TimedScoring::Kpm, 312.5));
    Store(MakeGame("2026-12-20T12:00:00Z", 10, 0, 5.0f));
    EXPECT_EQ(QueryRows(file, kTimedColumns),
              (Rows{"600|exam|512.0|524|3|2級", "60|kpm|312.5|NULL|NULL|NULL",
                    "0|NULL|NULL|NULL|NULL|NULL"}));
    const auto latest = store.LatestTimedGames();
    ASSERT_TRUE(latest);
    ASSERT_EQ(latest->size(), 2u);
    EXPECT_EQ((*latest)[0].lesson, "attack/60.txt");
    EXPECT_EQ((*latest)[1].startedAt, exam.startedAt);
    EXPECT_EQ((*latest)[1].timed, exam.timed);
}

// A file of the version before timed games, with the columns it lacked dropped again.
TEST_F(TimedHistory, VersionFiveGainsTheTimedColumnsAndItsGamesReadAsUntimed) {
    ASSERT_TRUE(RunSql(file, HistorySchemaSql() +
                                 "ALTER TABLE games DROP COLUMN time_limit;"
                                 "ALTER TABLE games DROP COLUMN scoring;"
                                 "ALTER TABLE games DROP COLUMN timed_score;"
                                 "ALTER TABLE games DROP COLUMN exam_characters;"
                                 "ALTER TABLE games DROP COLUMN exam_deduction;"
                                 "ALTER TABLE games DROP COLUMN exam_grade;"
                                 "INSERT INTO games (started_at, seconds, questions, hits, misses,"
                                 " accuracy, kpm, score, lesson) VALUES ('2026-01-01T00:00:00Z',"
                                 " 60, 20, 200, 0, 100, 200, 3000, 'attack/60.txt');"
                                 "PRAGMA application_id = " +
                                 std::to_string(kHistoryApplicationId) +
                                 "; PRAGMA user_version = 5;"));
    ASSERT_EQ(store.Open(), HistoryState::Ready);
    Store(MakeTimedGame("2026-02-01T00:00:00Z", "attack/60.txt", TimedScoring::Kpm, 250));
    EXPECT_EQ(QueryRows(file, "PRAGMA user_version"), Rows{std::to_string(kHistorySchemaVersion)});
    EXPECT_EQ(QueryRows(file, kTimedColumns),
              (Rows{"0|NULL|NULL|NULL|NULL|NULL", "60|kpm|250.0|NULL|NULL|NULL"}));
    EXPECT_EQ(store.ReadTimedRanking("attack/60.txt", TimedScoring::Kpm),
              (TimedRanking{{"2026-02-01T00:00:00Z", 250.0, ""}}));
}

TEST_F(TimedHistory, EachLessonRanksItsOwnGamesOfItsScoring) {
    const char* kAttack = "attack/60.txt";
    // Seven kpm games: two tie at 300, the earlier first whatever the storing order.
    for (const auto& [start, score] :
         std::vector<std::pair<const char*, double>>{{"2026-12-01T00:00:05Z", 150},
                                                     {"2026-12-01T00:00:03Z", 300},
                                                     {"2026-12-01T00:00:01Z", 100},
                                                     {"2026-12-01T00:00:02Z", 300},
                                                     {"2026-12-01T00:00:04Z", 400},
                                                     {"2026-12-01T00:00:06Z", 90},
                                                     {"2026-12-01T00:00:07Z", 120}}) {
        Store(MakeTimedGame(start, kAttack, TimedScoring::Kpm, score));
    }
    // Neither an exam game of the same lesson, another lesson's, a 20-question game of its own
    // nor a practice game counts.
    Store(MakeTimedGame("2026-12-02T00:00:00Z", kAttack, TimedScoring::Exam, 900, "初段"));
    Store(MakeTimedGame("2026-12-02T00:00:01Z", "attack/90.txt", TimedScoring::Kpm, 999));
    FinishedGame untimed = MakeGame("2026-12-02T00:00:02Z", 900, 0, 30.0f, 20);
    untimed.lesson = kAttack;
    Store(untimed);
    FinishedGame practice = MakeTimedGame("2026-12-02T00:00:03Z", kAttack, TimedScoring::Kpm, 800);
    practice.practice = true;
    Store(practice);

    EXPECT_EQ(store.ReadTimedRanking(kAttack, TimedScoring::Kpm),
              (TimedRanking{{"2026-12-01T00:00:04Z", 400, ""},
                            {"2026-12-01T00:00:02Z", 300, ""},
                            {"2026-12-01T00:00:03Z", 300, ""},
                            {"2026-12-01T00:00:05Z", 150, ""},
                            {"2026-12-01T00:00:07Z", 120, ""}}));
    EXPECT_EQ(store.ReadTimedRanking(kAttack, TimedScoring::Exam),
              (TimedRanking{{"2026-12-02T00:00:00Z", 900, "初段"}}));
    EXPECT_EQ(store.ReadTimedRanking("exam/none.txt", TimedScoring::Exam), TimedRanking{});
}

struct MergeCase {
    const char* name;
    TimedRankEntry entry;
    std::optional<int> place;
};

void PrintTo(const MergeCase& row, std::ostream* out) {
    *out << row.name;
}

class TimedMerge : public testing::TestWithParam<MergeCase> {};

// The order the query gives once the game is stored: a later game of an equal score goes after.
TEST_P(TimedMerge, TakesThePlaceTheQueryWillGive) {
    TimedRanking ranking = {{"2026-12-01T00:00:01Z", 400, ""},
                            {"2026-12-01T00:00:02Z", 300, ""},
                            {"2026-12-01T00:00:03Z", 200, ""},
                            {"2026-12-01T00:00:04Z", 200, ""},
                            {"2026-12-01T00:00:05Z", 100, ""}};
    TimedRanking expected = ranking;
    if (const auto place = GetParam().place) {
        expected.insert(expected.begin() + (*place - 1), GetParam().entry);
        expected.pop_back();
    }
    EXPECT_EQ(MergeTimedEntry(ranking, GetParam().entry), GetParam().place);
    EXPECT_EQ(ranking, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, TimedMerge,
    testing::Values(MergeCase{"Best", {"2026-12-02T00:00:00Z", 401, ""}, 1},
                    MergeCase{"AfterAnEqualEarlierGame", {"2026-12-02T00:00:00Z", 200, ""}, 5},
                    MergeCase{"BeforeAnEqualLaterGame", {"2026-11-30T00:00:00Z", 400, ""}, 1},
                    MergeCase{"Fifth", {"2026-12-02T00:00:00Z", 150, ""}, 5},
                    MergeCase{"SixthTakesNone", {"2026-12-02T00:00:00Z", 100, ""}, std::nullopt}),
    [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST(TimedMergeIntoFewer, FillsTheFreePlaces) {
    TimedRanking ranking = {{"2026-12-01T00:00:01Z", 400, ""}};
    EXPECT_EQ(MergeTimedEntry(ranking, {"2026-12-02T00:00:00Z", 1, ""}), 2);
    EXPECT_EQ(ranking.size(), 2u);
}

TEST_F(TimedHistory, CsvEndsWithTheTimedColumns) {
    Store(MakeTimedGame("2026-12-20T10:00:00Z", "exam/one.txt", TimedScoring::Exam, 512, "2級"));
    Store(MakeTimedGame("2026-12-20T11:00:00Z", "attack/60.txt", TimedScoring::Kpm, 312.5));
    const auto csv = store.GamesCsv();
    ASSERT_TRUE(csv);
    EXPECT_TRUE(csv->starts_with(
        "started_at,seconds,questions,hits,misses,accuracy,kpm,score,grade,mode,practice,lesson,"
        "time_limit,scoring,timed_score,exam_characters,exam_deduction,exam_grade\r\n"))
        << *csv;
    EXPECT_NE(csv->find(",exam/one.txt,60,exam,512.0,524,3,2級\r\n"), std::string::npos) << *csv;
    EXPECT_NE(csv->find(",attack/60.txt,60,kpm,312.5,,,\r\n"), std::string::npos) << *csv;
}

}  // namespace
