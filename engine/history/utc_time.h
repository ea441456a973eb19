// Moments as the history file writes them: UTC in ISO 8601 to the second, which sorts and
// compares as text.
#pragma once

#include <ctime>
#include <string>

// "2026-12-22T08:04:39Z".
std::string IsoUtc(std::time_t moment);
// The moment the given number of days before another, for the "last n days" of a query.
std::string IsoUtcDaysBefore(std::time_t moment, int days);
