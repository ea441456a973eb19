// What the course knows of the player's progress, read from the history. The game asks it for
// the next lesson when a lesson game is passed, and for a lesson the judging can play when the
// current one cannot be; the program answers from the history store, a test from a list.
#pragma once

#include <optional>
#include <string>

// A lesson as the profile names it and the player reads it.
struct LessonChoice {
    std::string name;
    // UTF-8.
    std::string title;
};

class ILessonProgress {
  public:
    virtual ~ILessonProgress() = default;

    // The first lesson of the course not yet passed, the named lesson counted as passed, since
    // the game that passed it may not be stored yet; none when every lesson is passed.
    virtual std::optional<LessonChoice> NextLesson(const std::string& passedLesson) = 0;
    // The lesson of the course that fits the judging to play instead of the named one, which
    // the judging cannot play; none when the course has none to offer.
    virtual std::optional<LessonChoice> LessonForJudging(const std::string& lesson) = 0;
};
