// A history file of many made-up games, written in one transaction straight through SQLite,
// for benchmarks that need a long history without playing it.
#pragma once

#include <ctime>
#include <filesystem>

#include "engine/base/finished_game.h"

// A game as a player of some practice leaves it: 20 questions of the sample kind, about 35
// distinct characters due, a few misses and confusions.
FinishedGame TypicalGame(unsigned seed, std::time_t startedAt);

// games spread evenly over the days before now, each a TypicalGame.
void GenerateHistory(const std::filesystem::path& file, int games, int days, std::time_t now);
