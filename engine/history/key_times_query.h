// The key times of the latest games of one kind, for each key's mastery.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/finished_game.h"
#include "engine/history/history_statistics.h"

struct sqlite3;

// A key's mastery averages its mean time per game with a weight of 0.1 for each newer game, so
// a game k games of that key back weighs 0.9^k: 3e-5 at 100, 2e-14 at 300. A key the drill
// asks is due in most games of its kind, and one timed in as few as one game in ten still has
// a hundred of its games among the latest thousand, which hold its last 100 times due too.
// Older games change no figure a player sees, and a long history costs these games only.
inline constexpr std::int64_t kMasteryGames = 1000;

// Each of the latest games (by start) of the kind, games of kana input or all others, handed
// to game oldest first with its keys back in the codes of the game. A game that timed no key
// is left out. Runs inside the read transaction its caller began; false when the read failed,
// after game may have been handed part of the games.
bool QueryKeyTimes(sqlite3* db, HistoryKeys kind, std::int64_t games,
                   const std::function<void(const KeyTimes&)>& game);
