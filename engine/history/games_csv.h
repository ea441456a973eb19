// The games table as RFC 4180 CSV: a header row of the column names, CR LF line ends, fields
// quoted when they hold a comma, a quote or a line end. The text is UTF-8 as SQLite gives it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

// The columns in the order of the export; the README documents each. Columns added later go
// at the end, so that a reader of an older export reads a newer one.
inline constexpr std::string_view kGamesCsvColumns =
    "started_at,seconds,questions,hits,misses,accuracy,kpm,score,grade,mode,practice,lesson,"
    "time_limit,scoring,timed_score,exam_characters,exam_deduction,exam_grade";

// One field, quoted only when it must be.
std::string CsvField(std::string_view text);

std::optional<std::string> QueryGamesCsv(sqlite3* db);
