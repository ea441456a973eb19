#include "engine/history/history_queries.h"

#include <sqlite3.h>

#include "engine/history/history_store.h"
#include "engine/history/sqlite_statement.h"

namespace {

bool ReadTrend(sqlite3* db, std::vector<TrendPoint>& trend) {
    CSqliteStatement rows(db,
                          "SELECT CAST(strftime('%s', started_at) AS INTEGER), kpm, accuracy"
                          " FROM games ORDER BY started_at, id");
    while (rows.Step()) {
        trend.push_back({rows.Int(0), rows.Real(1), rows.Real(2)});
    }
    return rows.Error() == SQLITE_DONE;
}

bool ReadKeys(sqlite3* db, std::string_view since, std::array<KeyFigure, 256>& keys) {
    CSqliteStatement rows(db,
                          "SELECT k.key, sum(k.due), sum(k.missed) FROM games g"
                          " JOIN game_keys k ON k.game_id = g.id WHERE g.started_at >= ?1"
                          " GROUP BY k.key");
    rows.Bind(1, since);
    while (rows.Step()) {
        const std::int64_t key = rows.Int(0);
        if (key >= 0 && key < static_cast<std::int64_t>(keys.size())) {
            keys[static_cast<std::size_t>(key)] = {rows.Int(1), rows.Int(2)};
        }
    }
    return rows.Error() == SQLITE_DONE;
}

bool ReadConfusions(sqlite3* db, std::string_view since, std::vector<Confusion>& confusions) {
    CSqliteStatement rows(db,
                          "SELECT c.due, c.typed, sum(c.count) AS n FROM games g"
                          " JOIN game_confusions c ON c.game_id = g.id WHERE g.started_at >= ?1"
                          " GROUP BY c.due, c.typed ORDER BY n DESC, c.due, c.typed LIMIT ?2");
    rows.Bind(1, since);
    rows.Bind(2, std::int64_t{kListedConfusions});
    while (rows.Step()) {
        confusions.push_back({static_cast<unsigned char>(rows.Int(0)),
                              static_cast<unsigned char>(rows.Int(1)), rows.Int(2)});
    }
    return rows.Error() == SQLITE_DONE;
}

bool ReadSlowest(sqlite3* db, std::string_view since, std::vector<SlowQuestion>& slowest) {
    CSqliteStatement rows(db,
                          "SELECT q.question, q.answer, avg(q.seconds) AS s, count(*) FROM games g"
                          " JOIN game_questions q ON q.game_id = g.id WHERE g.started_at >= ?1"
                          " GROUP BY q.question, q.answer ORDER BY s DESC, q.answer LIMIT ?2");
    rows.Bind(1, since);
    rows.Bind(2, std::int64_t{kListedSlowQuestions});
    while (rows.Step()) {
        slowest.push_back({rows.Text(0), rows.Text(1), rows.Real(2), rows.Int(3)});
    }
    return rows.Error() == SQLITE_DONE;
}

}  // namespace

std::optional<HistoryStatistics> QueryStatistics(sqlite3* db, std::string_view since) {
    // One read transaction, so that a game stored by another process meanwhile shows in all
    // four parts or in none.
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    HistoryStatistics statistics;
    const bool read = ReadTrend(db, statistics.trend) && ReadKeys(db, since, statistics.keys) &&
                      ReadConfusions(db, since, statistics.confusions) &&
                      ReadSlowest(db, since, statistics.slowest);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (!read) {
        return std::nullopt;
    }
    return statistics;
}

std::optional<std::int64_t> QueryGameCount(sqlite3* db) {
    CSqliteStatement count(db, "SELECT count(*) FROM games");
    if (!count.Step()) {
        return std::nullopt;
    }
    return count.Int(0);
}

std::optional<std::string> QueryWeakKeys(sqlite3* db, std::string_view since) {
    CSqliteStatement rows(db,
                          "SELECT k.key, sum(k.due) AS d, sum(k.missed) AS m FROM games g"
                          " JOIN game_keys k ON k.game_id = g.id"
                          " WHERE g.started_at >= ?1 AND k.key <> ?2 GROUP BY k.key"
                          " HAVING d >= ?3 AND m > 0"
                          " ORDER BY CAST(m AS REAL) / d DESC, d DESC, k.key LIMIT ?4");
    rows.Bind(1, since);
    rows.Bind(2, std::int64_t{'\n'});
    rows.Bind(3, kWeakKeyMinimumDue);
    rows.Bind(4, std::int64_t{kWeakKeyCount});
    std::string keys;
    while (rows.Step()) {
        keys.push_back(static_cast<char>(rows.Int(0)));
    }
    if (rows.Error() != SQLITE_DONE) {
        return std::nullopt;
    }
    return keys;
}
