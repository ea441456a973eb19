#include "engine/history/history_schema.h"

#include <array>

// Keys are the bytes of the question file's code page, Enter being 10. Question and answer
// lines stay in code page 932, as blobs, because they are not UTF-8.
const std::string_view kCreateHistorySchema = R"sql(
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
    practice INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX games_by_start ON games (started_at);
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
    PRIMARY KEY (game_id, position)
) WITHOUT ROWID;
)sql";

namespace {

// Version 1 knew neither judging modes nor practice games: all its games were strict and
// played as usual.
constexpr std::array<std::string_view, 1> kMigrations = {
    "ALTER TABLE games ADD COLUMN mode TEXT NOT NULL DEFAULT 'strict';"
    "ALTER TABLE games ADD COLUMN practice INTEGER NOT NULL DEFAULT 0;",
};

static_assert(kMigrations.size() == kHistorySchemaVersion - 1);

}  // namespace

std::span<const std::string_view> HistoryMigrations() {
    return kMigrations;
}
