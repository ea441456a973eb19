#include "engine/history/history_schema.h"

#include <array>

namespace {

// Keys are the bytes of the question file's code page, Enter being 10. Question and answer
// lines stay as the question file held them, as blobs, beside the name of its encoding.
constexpr std::string_view kGames = R"sql(
CREATE TABLE games (
    id INTEGER PRIMARY KEY,
    started_at TEXT NOT NULL,
    seconds REAL NOT NULL,
    questions INTEGER NOT NULL,
    hits INTEGER NOT NULL,
    misses INTEGER NOT NULL,
    accuracy REAL NOT NULL,
    kpm REAL NOT NULL,
    score INTEGER NOT NULL,
    grade TEXT,
    mode TEXT NOT NULL DEFAULT 'strict',
    practice INTEGER NOT NULL DEFAULT 0,
    lesson TEXT,
    time_limit INTEGER NOT NULL DEFAULT 0,
    scoring TEXT,
    timed_score REAL,
    exam_characters INTEGER,
    exam_deduction INTEGER,
    exam_grade TEXT
);
CREATE TABLE game_keys (
    game_id INTEGER NOT NULL REFERENCES games (id),
    key INTEGER NOT NULL,
    due INTEGER NOT NULL,
    missed INTEGER NOT NULL,
    PRIMARY KEY (game_id, key)
) WITHOUT ROWID;
CREATE TABLE game_confusions (
    game_id INTEGER NOT NULL REFERENCES games (id),
    due INTEGER NOT NULL,
    typed INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (game_id, due, typed)
) WITHOUT ROWID;
CREATE TABLE game_questions (
    game_id INTEGER NOT NULL REFERENCES games (id),
    position INTEGER NOT NULL,
    question BLOB NOT NULL,
    answer BLOB NOT NULL,
    seconds REAL NOT NULL,
    misses INTEGER NOT NULL,
    encoding TEXT NOT NULL DEFAULT 'cp932',
    PRIMARY KEY (game_id, position)
) WITHOUT ROWID;
)sql";

// The chart reads its points from the index alone, in time order.
constexpr std::string_view kTrendIndex =
    "CREATE INDEX games_by_start ON games (started_at, kpm, accuracy);";

// The same counts summed per UTC day as each game is stored, so that the last 30 days cost
// 30 days of rows to read however many games they hold.
constexpr std::string_view kDayTables = R"sql(
CREATE TABLE day_keys (
    day TEXT NOT NULL,
    key INTEGER NOT NULL,
    due INTEGER NOT NULL,
    missed INTEGER NOT NULL,
    PRIMARY KEY (day, key)
) WITHOUT ROWID;
CREATE TABLE day_confusions (
    day TEXT NOT NULL,
    due INTEGER NOT NULL,
    typed INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (day, due, typed)
) WITHOUT ROWID;
CREATE TABLE day_questions (
    day TEXT NOT NULL,
    encoding TEXT NOT NULL,
    question BLOB NOT NULL,
    answer BLOB NOT NULL,
    seconds REAL NOT NULL,
    asked INTEGER NOT NULL,
    PRIMARY KEY (day, encoding, question, answer)
) WITHOUT ROWID;
)sql";

// Version 1 knew neither judging modes, practice games nor UTF-8 question files, so all its
// games were strict and usual, on code page 932. It kept the per-game counts only, from which
// the day sums are made.
constexpr std::string_view kVersion1Columns = R"sql(
ALTER TABLE games ADD COLUMN mode TEXT NOT NULL DEFAULT 'strict';
ALTER TABLE games ADD COLUMN practice INTEGER NOT NULL DEFAULT 0;
ALTER TABLE game_questions ADD COLUMN encoding TEXT NOT NULL DEFAULT 'cp932';
DROP INDEX IF EXISTS games_by_start;
)sql";

constexpr std::string_view kDaySums = R"sql(
INSERT INTO day_keys
    SELECT substr(g.started_at, 1, 10), k.key, sum(k.due), sum(k.missed)
    FROM games g JOIN game_keys k ON k.game_id = g.id GROUP BY 1, 2;
INSERT INTO day_confusions
    SELECT substr(g.started_at, 1, 10), c.due, c.typed, sum(c.count)
    FROM games g JOIN game_confusions c ON c.game_id = g.id GROUP BY 1, 2, 3;
INSERT INTO day_questions
    SELECT substr(g.started_at, 1, 10), q.encoding, q.question, q.answer, sum(q.seconds),
        count(*)
    FROM games g JOIN game_questions q ON q.game_id = g.id GROUP BY 1, 2, 3, 4;
)sql";

// A game played from a lesson names it; the lesson window reads each lesson's best figures
// and passes from the index alone.
constexpr std::string_view kLessonIndex =
    "CREATE INDEX games_by_lesson ON games (lesson, accuracy, kpm);";

// Version 2 had no lessons: every game was free practice.
constexpr std::string_view kVersion2Columns = "ALTER TABLE games ADD COLUMN lesson TEXT;";

// The id each game gets at its end and keeps in its pending file, so that a pending file met
// again after its game was stored (a crash between the commit and its removal) adds nothing.
// Games stored before version 4 have none.
constexpr std::string_view kRecordIds = R"sql(
CREATE TABLE game_records (
    record_id TEXT PRIMARY KEY,
    game_id INTEGER NOT NULL REFERENCES games (id)
) WITHOUT ROWID;
)sql";

// Per game and key, the keys timed from the key accepted before them in the same question:
// the sum of their times in ticks of the game clock (100 ms each), how many were timed and how
// many of those were missed before they were hit. Sums rather than a row per keystroke: a
// key's mean time per game and its misses over its latest times due both come from them, at a
// few dozen rows a game in place of hundreds. Games stored before version 5 have none. IF NOT
// EXISTS: a file set back to an older version by hand keeps the table, and the step must still
// bring it forward.
constexpr std::string_view kKeyTimes = R"sql(
CREATE TABLE IF NOT EXISTS game_key_times (
    game_id INTEGER NOT NULL REFERENCES games (id),
    key INTEGER NOT NULL,
    ticks INTEGER NOT NULL,
    timed INTEGER NOT NULL,
    first_missed INTEGER NOT NULL,
    PRIMARY KEY (game_id, key)
) WITHOUT ROWID;
)sql";

// Version 5 had no timed games: every game read as one without a time limit. SQLite has no
// IF NOT EXISTS for a column, so the step adds only the columns a file set back to an older
// version by hand lacks.
constexpr std::array<HistoryColumn, 6> kTimedColumns = {{
    {"games", "time_limit", "INTEGER NOT NULL DEFAULT 0"},
    {"games", "scoring", "TEXT"},
    {"games", "timed_score", "REAL"},
    {"games", "exam_characters", "INTEGER"},
    {"games", "exam_deduction", "INTEGER"},
    {"games", "exam_grade", "TEXT"},
}};

// The games a class server does not hold yet, each as the server's row will hold it: written in
// the game's own transaction, so that no stored game misses it, and deleted only once the
// server has committed the game. A row the sender cannot read or the server cannot take is
// kept with the reason in set_aside rather than deleted, so that the teacher can still be
// given it. Version 6 had no class server.
constexpr std::string_view kOutbox = R"sql(
CREATE TABLE IF NOT EXISTS outbox (
    id INTEGER PRIMARY KEY,
    game_id TEXT NOT NULL UNIQUE,
    started_at TEXT NOT NULL,
    seconds REAL NOT NULL,
    questions INTEGER NOT NULL,
    hits INTEGER NOT NULL,
    misses INTEGER NOT NULL,
    accuracy REAL NOT NULL,
    kpm REAL NOT NULL,
    score INTEGER NOT NULL,
    grade INTEGER NOT NULL,
    mode TEXT NOT NULL,
    practice INTEGER NOT NULL,
    lesson TEXT,
    passed INTEGER NOT NULL,
    set_aside TEXT
);
)sql";

}  // namespace

std::string_view StoredScoringName(TimedScoring scoring) {
    switch (scoring) {
        case TimedScoring::Kpm:
            return "kpm";
        case TimedScoring::Exam:
            return "exam";
        case TimedScoring::None:
            break;
    }
    return {};
}

TimedScoring StoredScoring(std::string_view name) {
    for (const TimedScoring scoring : {TimedScoring::Kpm, TimedScoring::Exam}) {
        if (name == StoredScoringName(scoring)) {
            return scoring;
        }
    }
    return TimedScoring::None;
}

std::string_view StoredEncodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? "utf-8" : "cp932";
}

TextEncoding StoredEncoding(std::string_view name) {
    return name == StoredEncodingName(TextEncoding::Utf8) ? TextEncoding::Utf8
                                                          : TextEncoding::Cp932;
}

const std::string& HistorySchemaSql() {
    static const std::string sql = std::string(kGames) + std::string(kTrendIndex) +
                                   std::string(kDayTables) + std::string(kLessonIndex) +
                                   std::string(kRecordIds) + std::string(kKeyTimes) +
                                   std::string(kOutbox);
    return sql;
}

std::string_view DaySumsSql() {
    return kDaySums;
}

std::span<const HistoryMigration> HistoryMigrations() {
    // The day tables must stand before the sums fill them; the index comes after the drop.
    static const std::array<HistoryMigration, 6> migrations = {{
        {{},
         std::string(kVersion1Columns) + std::string(kTrendIndex) + std::string(kDayTables) +
             std::string(kDaySums)},
        {{}, std::string(kVersion2Columns) + std::string(kLessonIndex)},
        {{}, std::string(kRecordIds)},
        {{}, std::string(kKeyTimes)},
        {kTimedColumns, {}},
        {{}, std::string(kOutbox)},
    }};
    static_assert(migrations.size() == kHistorySchemaVersion - 1);
    return migrations;
}
