// The reads behind the statistics window, the weak-key practice and the export. Each
// aggregates in SQL, so that a long history costs the database's time and not a loop here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/history/history_statistics.h"

struct sqlite3;

std::optional<HistoryStatistics> QueryStatistics(sqlite3* db, std::string_view since);
std::optional<std::int64_t> QueryGameCount(sqlite3* db);
std::optional<std::string> QueryWeakKeys(sqlite3* db, std::string_view since);
