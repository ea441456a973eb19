// What the history says of timed games: each timed lesson's top five, the rule that orders it
// for a game not stored yet, and the latest timed games for the statistics window.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/finished_game.h"
#include "engine/base/timed_result.h"

struct sqlite3;

inline constexpr std::size_t kTimedRankingPlaces = 5;
// As many as the statistics window lists.
inline constexpr int kListedTimedGames = 10;

struct TimedGame {
    std::string startedAt;
    std::string lesson;
    TimedResult timed;
};

// The lesson's games of that scoring, practice aside, by score (kpm) or net characters (exam),
// highest first, the earlier of two equal games first; none when the file cannot be read.
std::optional<TimedRanking> QueryTimedRanking(sqlite3* db, std::string_view lesson,
                                              TimedScoring scoring);
// The latest timed games, newest first.
std::optional<std::vector<TimedGame>> QueryLatestTimedGames(sqlite3* db, int count);

// The place a finished game takes in its lesson's top five, as the query will order it once
// the game is stored.
TimedRankEntry TimedRankEntryOf(const FinishedGame& game);
// Puts the entry in its place and drops what falls below the fifth; the place from 1, or none
// when the entry falls outside.
std::optional<int> MergeTimedEntry(TimedRanking& ranking, const TimedRankEntry& entry);
