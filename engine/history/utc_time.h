// Moments as the history file writes them: UTC in ISO 8601 to the second, which sorts and
// compares as text. Inline, since the statistics window's module asks the history for its days
// in these words and links none of the history's code.
#pragma once

#include <ctime>
#include <string>

// "2026-12-22T08:04:39Z".
inline std::string IsoUtc(std::time_t moment) {
    std::tm parts{};
    gmtime_r(&moment, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// The moment the given number of days before another, for the "last n days" of a query.
inline std::string IsoUtcDaysBefore(std::time_t moment, int days) {
    return IsoUtc(moment - static_cast<std::time_t>(days) * 24 * 60 * 60);
}
