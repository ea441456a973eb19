// A timed game's result from its figures, by the scoring its lesson names.
#pragma once

#include <cstdint>

#include "engine/base/timed_result.h"

// The game lasted its whole time limit, in seconds. characters are those of the questions'
// written form the player completed, which only the exam counts.
TimedResult ScoreTimedGame(std::int32_t timeLimit, TimedScoring scoring, std::int32_t hits,
                           std::int32_t misses, std::int32_t characters);
