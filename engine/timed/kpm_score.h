// The keys-a-minute score of a timed game: every key typed, misses included, a minute, times
// the accuracy cubed, so that a miss costs more than the key it took.
#pragma once

#include <cstdint>

// Every key typed a minute, misses included; zero for a game without time.
double TypedKeysPerMinute(std::int32_t hits, std::int32_t misses, double seconds);

// Whole points, cut toward zero as the published figures are; zero for a game without a key.
std::int32_t KpmScore(std::int32_t hits, std::int32_t misses, double seconds);
