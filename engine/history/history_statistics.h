// What the statistics window shows, as the store's queries aggregate it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TrendPoint {
    // Seconds since the epoch, UTC.
    std::int64_t startedAt = 0;
    double kpm = 0.0;
    double accuracy = 0.0;
};

struct KeyFigure {
    std::int64_t due = 0;
    std::int64_t missed = 0;
};

struct Confusion {
    unsigned char due = 0;
    unsigned char typed = 0;
    std::int64_t count = 0;
};

struct SlowQuestion {
    // Code page 932, as the question file holds them.
    std::string question;
    std::string answer;
    double seconds = 0.0;
    std::int64_t asked = 0;
};

inline constexpr int kListedConfusions = 10;
inline constexpr int kListedSlowQuestions = 10;

struct HistoryStatistics {
    // Every game, oldest first.
    std::vector<TrendPoint> trend;
    // From here on, only the games since the window's start.
    std::array<KeyFigure, 256> keys{};
    std::vector<Confusion> confusions;
    std::vector<SlowQuestion> slowest;
};
