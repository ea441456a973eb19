// The header of a lesson file: its leading lines "# key: value", which a game never asks. A
// value the reader cannot use is reported and its default taken, so that no header stops a
// lesson from being played.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/timed_result.h"

enum class LessonOrder { File, Random };

inline constexpr double kDefaultLessonAccuracy = 95.0;
inline constexpr double kDefaultLessonKpm = 100.0;
// Questions per game when the header names none: the lesson's pairs, but no more than this.
inline constexpr std::int32_t kDefaultLessonQuestions = 20;
inline constexpr std::int32_t kMaxLessonKpm = 1000;
inline constexpr std::int32_t kMaxLessonQuestions = 1000;
inline constexpr std::int32_t kMaxLessonStep = 1000;
// An hour: the longest exam is ten minutes, and a longer game is no test of speed.
inline constexpr std::int32_t kMaxLessonSeconds = 3600;

struct LessonHeader {
    // Bytes in the lesson file's encoding, as the question lines are.
    std::string title;
    std::string description;
    double accuracy = kDefaultLessonAccuracy;
    double kpm = kDefaultLessonKpm;
    // Zero: the lesson's pair count up to kDefaultLessonQuestions.
    std::int32_t questions = 0;
    LessonOrder order = LessonOrder::Random;
    // The keys the lesson adds to those of the lessons before it, by name as the file spells
    // them; empty when it adds none, and nothing when the header does not say.
    std::optional<std::vector<std::string>> keys;
    // Where the lesson stands in the course, so that the two courses can be matched lesson for
    // lesson although they differ in length; zero when the header does not say.
    std::int32_t step = 0;
    // Seconds after which the game ends, whatever question is on screen; zero: it ends when
    // its questions are done.
    std::int32_t timeLimit = 0;
    // How a timed game scores; keys a minute when the header names no scoring, and None for
    // an untimed lesson.
    TimedScoring scoring = TimedScoring::None;
    // The day an assigned lesson is due, "2027-01-20"; empty when the header does not say.
    std::string due{};
};

// A known key whose value was refused, as the file spells both.
struct LessonHeaderIssue {
    std::string key;
    std::string value;
    bool operator==(const LessonHeaderIssue&) const = default;
};

struct LessonHeaderRead {
    LessonHeader header;
    // How many leading lines the header takes; the pairs start after them.
    std::size_t lines = 0;
    std::vector<LessonHeaderIssue> issues;
};

// Every leading line that begins with # belongs to the header, a line without a colon and a
// key nobody knows included, so that a comment never becomes a question.
LessonHeaderRead ReadLessonHeader(const std::vector<std::string>& lines);
