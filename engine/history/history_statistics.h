// What the statistics window shows, as the store's queries aggregate it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/text_encoding.h"

// One game, or the average of the games of one step when there are too many to show.
struct TrendPoint {
    // Seconds since the epoch, UTC; of the step's first game.
    std::int64_t startedAt = 0;
    double kpm = 0.0;
    double accuracy = 0.0;
};

struct KeyFigure {
    std::int64_t due = 0;
    std::int64_t missed = 0;
};

// The keys timed from the key before them, summed: their time in ticks of the game clock and how
// many were timed.
struct KeyTimeFigure {
    std::int64_t ticks = 0;
    std::int64_t timed = 0;
};
inline constexpr std::int64_t kMillisecondsPerTick = 100;

struct Confusion {
    unsigned char due = 0;
    unsigned char typed = 0;
    std::int64_t count = 0;
};

struct SlowQuestion {
    // As the question file held them, in its encoding.
    std::string question;
    std::string answer;
    TextEncoding encoding = TextEncoding::Cp932;
    double seconds = 0.0;
    std::int64_t asked = 0;
};

// Kana games count keystrokes of engine/kana/kana_keys.h, not characters: the store keeps them
// as keys from kKanaKeyBase on, so that one set of tables holds both apart.
inline constexpr std::int64_t kKanaKeyBase = 256;
enum class HistoryKeys { Characters, Kana };

// Keys with fewer due samples than this in the weak-key window are never called weak.
inline constexpr std::int64_t kWeakKeyMinimumDue = 20;
inline constexpr int kWeakKeyCount = 5;
// The days the keys, confusions, slow questions and weak keys count.
inline constexpr int kRecentDays = 30;

inline constexpr int kListedConfusions = 10;
inline constexpr int kListedSlowQuestions = 10;
// A chart has room for about this many points; a longer stretch of games is averaged into
// this many steps of equal time.
inline constexpr int kTrendPoints = 2000;

// The figures of the days since a start.
struct HistoryStatistics {
    std::array<KeyFigure, 256> keys{};
    std::vector<Confusion> confusions;
    std::vector<SlowQuestion> slowest;
};
