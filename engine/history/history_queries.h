// The reads behind the statistics window, the weak-key practice and the export. Each
// aggregates in SQL, so that a long history costs the database's time and not a loop here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/history/history_statistics.h"

struct sqlite3;

// Each runs inside the read transaction its caller began, so that a game stored by another
// process meanwhile shows in every part of an answer or in none.
// since is an ISO 8601 UTC moment; the counts go by whole UTC days, from its day on.
// The keys and confusions are those of the kind, kana keys back in the codes of the game.
std::optional<HistoryStatistics> QueryStatistics(sqlite3* db, std::string_view since,
                                                 HistoryKeys kind = HistoryKeys::Characters);
// The same days' and kind's key times, by key as QueryStatistics gives the keys.
std::optional<std::array<KeyTimeFigure, 256>> QueryKeyTimes(
    sqlite3* db, std::string_view since, HistoryKeys kind = HistoryKeys::Characters);
// The games that started at since or later, oldest first; an empty since means all.
std::optional<std::vector<TrendPoint>> QueryTrend(sqlite3* db, std::string_view since);
std::optional<std::int64_t> QueryGameCount(sqlite3* db);
std::optional<std::string> QueryWeakKeys(sqlite3* db, std::string_view since,
                                         HistoryKeys kind = HistoryKeys::Characters);
