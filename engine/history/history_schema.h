// The layout of history.sqlite3: the tables of the current version and the steps that bring an
// older file of ours up to it. The games table is the file's public face.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/text_encoding.h"
#include "engine/base/timed_result.h"

inline constexpr char kHistoryFileName[] = "history.sqlite3";

// "WDRK": marks a file as ours, so that another program's database is never written to.
inline constexpr std::int32_t kHistoryApplicationId = 0x5744524B;
inline constexpr std::int32_t kHistorySchemaVersion = 7;

// The name an encoding of the question file is stored under; a name not known is code page
// 932, the encoding of every file before UTF-8 was read.
std::string_view StoredEncodingName(TextEncoding encoding);
TextEncoding StoredEncoding(std::string_view name);

// The name a timed lesson's scoring is stored under, as its header names it; empty for a game
// without a time limit, and a name not known reads as None.
std::string_view StoredScoringName(TimedScoring scoring);
TimedScoring StoredScoring(std::string_view name);

// The whole current schema, for a new file.
const std::string& HistorySchemaSql();

// Fills the empty day tables from the per-game tables.
std::string_view DaySumsSql();

// A column a migration step adds to a table that lacks it.
struct HistoryColumn {
    std::string_view table;
    std::string_view name;
    std::string_view definition;
};

// Its columns are added first, then its SQL runs.
struct HistoryMigration {
    std::span<const HistoryColumn> columns;
    std::string sql;
};

// Step i brings a file of version i + 1 to version i + 2, so a file of any older version is
// migrated by running the steps from its version on, in one transaction.
std::span<const HistoryMigration> HistoryMigrations();
