// What the history says of each lesson: the player's best figures and whether one game reached
// both of the lesson's targets, which a timed lesson has none of.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

struct LessonTarget {
    // As the games table names it.
    std::string lesson;
    double accuracy = 0.0;
    double kpm = 0.0;
    // A timed lesson is scored against its own best games; the targets do not apply and no
    // game passes it.
    bool timed = false;
};

struct LessonRecord {
    std::int64_t games = 0;
    // Best of each figure apart, both zero before the first game.
    double bestAccuracy = 0.0;
    double bestKpm = 0.0;
    bool passed = false;
};

// One record per target, in the same order; none when the file cannot be read.
std::optional<std::vector<LessonRecord>> QueryLessonRecords(
    sqlite3* db, const std::vector<LessonTarget>& lessons);
