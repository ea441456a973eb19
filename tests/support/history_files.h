// Finished games made to measure, and a second connection of the test's own that reads or
// shapes a history file as the sqlite3 tool would.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/finished_game.h"

// A game of the given figures; every question "q" / "ab", 2 seconds each.
FinishedGame MakeGame(std::string_view startedAt, std::int32_t hits, std::int32_t misses,
                      float seconds, std::int32_t questions = 2);

// A game of a timed lesson of 60 s: kpm gives the score, exam the net characters, with the
// grade given and a deduction of 3 a miss.
FinishedGame MakeTimedGame(std::string_view startedAt, std::string_view lesson,
                           TimedScoring scoring, double score, std::string_view grade = {});

// Runs SQL on the file through a connection of its own; false on any error.
bool RunSql(const std::filesystem::path& file, std::string_view sql);
// Every row of a query, each row's columns joined by '|', NULL as "NULL".
std::vector<std::string> QueryRows(const std::filesystem::path& file, std::string_view sql);

// The games waiting in the data folder's pending folder, by file name; a temporary file that a
// kill left in the middle of a write holds no game yet.
std::vector<std::string> PendingGameNames(const std::filesystem::path& folder);
