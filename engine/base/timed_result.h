// What a game on a clock scored: the lesson's time limit and its scoring, kept with the finished
// game so that the history ranks each timed lesson on its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// How a timed lesson scores its games; None for every game without a time limit.
enum class TimedScoring : std::uint8_t {
    None,
    // Keys a minute times the accuracy cubed.
    Kpm,
    // The characters completed less a deduction per miss, graded by the pass lines of the
    // word-processing exams' speed part.
    Exam,
};

struct TimedResult {
    // Seconds; 0: the game had no time limit.
    std::int32_t timeLimit = 0;
    TimedScoring scoring = TimedScoring::None;
    // Kpm: the score; Exam: the net characters, what the lesson's ranking orders by.
    double score = 0.0;
    // Exam only: the characters of the questions' written form completed, the deduction per
    // miss of the grade reached and that grade's name (UTF-8, 「2級」, 「級外」).
    std::int32_t characters = 0;
    std::int32_t deduction = 0;
    std::string grade;

    bool operator==(const TimedResult&) const = default;
};

// One place of a timed lesson's top five.
struct TimedRankEntry {
    // UTC, ISO 8601 to the second, as the finished game keeps it.
    std::string startedAt;
    double score = 0.0;
    // Exam only, as in TimedResult.
    std::string grade;

    bool operator==(const TimedRankEntry&) const = default;
};

// A timed lesson's best games, best first, at most five.
using TimedRanking = std::vector<TimedRankEntry>;
