// What the teacher's report says of each pupil of a class, read from the server in one read
// transaction, so that the figures of one report agree with each other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/class/class_connection.h"

struct LessonBest {
    std::string lesson;
    double kpm = 0.0;
    double accuracy = 0.0;
    bool passed = false;
};

struct AssignmentState {
    std::string lesson;
    // As the server writes a date, YYYY-MM-DD; empty without one.
    std::string due;
    // A game of the lesson passed it, at any time.
    bool done = false;
};

struct PupilReport {
    std::string pupil;
    // In the period.
    std::int64_t games = 0;
    double minutes = 0.0;
    std::int64_t lessonsPassed = 0;
    std::vector<LessonBest> lessons;
    std::vector<AssignmentState> assignments;
};

struct ClassReport {
    ClassError error;
    std::vector<PupilReport> pupils;
};

// Every pupil of the class, by name, with the games started on or after since (a date or a
// time the server reads) or all of them.
ClassReport ReadClassReport(CClassConnection& connection, const std::string& className,
                            const std::optional<std::string>& since);
