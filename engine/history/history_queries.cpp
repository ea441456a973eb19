#include "engine/history/history_queries.h"

#include "engine/history/history_schema.h"
#include "engine/history/history_statistics.h"
#include "engine/history/sqlite_library.h"
#include "engine/history/sqlite_statement.h"

namespace {

std::int64_t BaseOf(HistoryKeys kind) {
    return kind == HistoryKeys::Kana ? kKanaKeyBase : 0;
}

// Each row a key, less the kind's base, and the two sums of its figure.
template <typename Figure>
bool FillByKey(CSqliteStatement& rows, std::array<Figure, 256>& keys) {
    return rows.ForEachRow([&keys](const CSqliteStatement& row) {
        const std::int64_t key = row.Int(0);
        if (key >= 0 && key < static_cast<std::int64_t>(keys.size())) {
            keys[static_cast<std::size_t>(key)] = {row.Int(1), row.Int(2)};
        }
    });
}

bool ReadKeys(sqlite3* db, std::string_view since, HistoryKeys kind,
              std::array<KeyFigure, 256>& keys) {
    CSqliteStatement rows(db,
                          "SELECT key - ?2, sum(due), sum(missed) FROM day_keys"
                          " WHERE day >= substr(?1, 1, 10) AND key >= ?2 AND key < ?2 + 256"
                          " GROUP BY key");
    rows.Bind(1, since);
    rows.Bind(2, BaseOf(kind));
    return FillByKey(rows, keys);
}

bool ReadConfusions(sqlite3* db, std::string_view since, HistoryKeys kind,
                    std::vector<Confusion>& confusions) {
    CSqliteStatement rows(db,
                          "SELECT due - ?3, typed - ?3, sum(count) AS n FROM day_confusions"
                          " WHERE day >= substr(?1, 1, 10) AND due >= ?3 AND due < ?3 + 256"
                          " GROUP BY due, typed ORDER BY n DESC, due, typed LIMIT ?2");
    rows.Bind(1, since);
    rows.Bind(2, std::int64_t{kListedConfusions});
    rows.Bind(3, BaseOf(kind));
    return rows.ForEachRow([&confusions](const CSqliteStatement& row) {
        confusions.push_back({static_cast<unsigned char>(row.Int(0)),
                              static_cast<unsigned char>(row.Int(1)), row.Int(2)});
    });
}

bool ReadSlowest(sqlite3* db, std::string_view since, std::vector<SlowQuestion>& slowest) {
    CSqliteStatement rows(db,
                          "SELECT question, answer, sum(seconds) / sum(asked) AS s, sum(asked),"
                          " encoding FROM day_questions WHERE day >= substr(?1, 1, 10)"
                          " GROUP BY encoding, question, answer ORDER BY s DESC, answer"
                          " LIMIT ?2");
    rows.Bind(1, since);
    rows.Bind(2, std::int64_t{kListedSlowQuestions});
    return rows.ForEachRow([&slowest](const CSqliteStatement& row) {
        slowest.push_back(
            {row.Text(0), row.Text(1), StoredEncoding(row.Text(4)), row.Real(2), row.Int(3)});
    });
}

struct TrendSteps {
    // The first game's start, where the first step begins.
    std::int64_t origin = 0;
    std::int64_t length = 1;
};

// Steps of a second while every game fits the chart; else steps of equal length counted from
// the first game, so that the last game's step is at most the last one the chart has room for.
std::optional<TrendSteps> CountTrendSteps(sqlite3* db, std::string_view since) {
    CSqliteStatement span(db,
                          "SELECT count(*), CAST(strftime('%s', min(started_at)) AS INTEGER),"
                          " CAST(strftime('%s', max(started_at)) AS INTEGER) -"
                          " CAST(strftime('%s', min(started_at)) AS INTEGER)"
                          " FROM games WHERE started_at >= ?1");
    span.Bind(1, since);
    if (!span.Step()) {
        return std::nullopt;
    }
    TrendSteps steps{span.Int(1), 1};
    if (span.Int(0) > kTrendPoints) {
        steps.length = span.Int(2) / kTrendPoints + 1;
    }
    return steps;
}

}  // namespace

std::optional<HistoryStatistics> QueryStatistics(sqlite3* db, std::string_view since,
                                                 HistoryKeys kind) {
    HistoryStatistics statistics;
    const bool read = ReadKeys(db, since, kind, statistics.keys) &&
                      ReadConfusions(db, since, kind, statistics.confusions) &&
                      ReadSlowest(db, since, statistics.slowest);
    if (!read) {
        return std::nullopt;
    }
    return statistics;
}

std::optional<std::array<KeyTimeFigure, 256>> QueryKeyTimes(sqlite3* db, std::string_view since,
                                                            HistoryKeys kind) {
    // From the games of since's day on, as the day sums count them; the games' start index finds
    // them and the key times' key their rows.
    CSqliteStatement rows(db,
                          "SELECT t.key - ?2, sum(t.ticks), sum(t.timed) FROM games g"
                          " JOIN game_key_times t ON t.game_id = g.id"
                          " WHERE g.started_at >= substr(?1, 1, 10) AND t.key >= ?2"
                          " AND t.key < ?2 + 256 GROUP BY t.key");
    rows.Bind(1, since);
    rows.Bind(2, BaseOf(kind));
    std::array<KeyTimeFigure, 256> keys{};
    if (!FillByKey(rows, keys)) {
        return std::nullopt;
    }
    return keys;
}

std::optional<std::vector<TrendPoint>> QueryTrend(sqlite3* db, std::string_view since) {
    const auto steps = CountTrendSteps(db, since);
    if (!steps) {
        return std::nullopt;
    }
    CSqliteStatement rows(db,
                          "SELECT min(t), avg(kpm), avg(accuracy) FROM"
                          " (SELECT CAST(strftime('%s', started_at) AS INTEGER) AS t, kpm,"
                          " accuracy FROM games WHERE started_at >= ?1) GROUP BY (t - ?3) / ?2"
                          " ORDER BY 1");
    rows.Bind(1, since);
    rows.Bind(2, steps->length);
    rows.Bind(3, steps->origin);
    std::vector<TrendPoint> trend;
    if (!rows.ForEachRow([&trend](const CSqliteStatement& row) {
            trend.push_back({row.Int(0), row.Real(1), row.Real(2)});
        })) {
        return std::nullopt;
    }
    return trend;
}

std::optional<std::int64_t> QueryGameCount(sqlite3* db) {
    CSqliteStatement count(db, "SELECT count(*) FROM games");
    if (!count.Step()) {
        return std::nullopt;
    }
    return count.Int(0);
}

std::optional<std::string> QueryWeakKeys(sqlite3* db, std::string_view since, HistoryKeys kind) {
    CSqliteStatement rows(db,
                          "SELECT key - ?5, sum(due) AS d, sum(missed) AS m FROM day_keys"
                          " WHERE day >= substr(?1, 1, 10) AND key <> ?2 AND key >= ?5"
                          " AND key < ?5 + 256 GROUP BY key HAVING d >= ?3 AND m > 0"
                          " ORDER BY CAST(m AS REAL) / d DESC, d DESC, key LIMIT ?4");
    rows.Bind(1, since);
    rows.Bind(5, BaseOf(kind));
    rows.Bind(2, BaseOf(kind) + '\n');
    rows.Bind(3, kWeakKeyMinimumDue);
    rows.Bind(4, std::int64_t{kWeakKeyCount});
    std::string keys;
    if (!rows.ForEachRow([&keys](const CSqliteStatement& row) {
            keys.push_back(static_cast<char>(row.Int(0)));
        })) {
        return std::nullopt;
    }
    return keys;
}
