// What the course knows of the player's progress, read from the history. The game asks it for
// the next lesson when a lesson game is passed; the program answers from the history store, a
// test from a list.
#pragma once

#include <optional>
#include <string>

class ILessonProgress {
  public:
    virtual ~ILessonProgress() = default;

    // The title (UTF-8) of the first lesson of the course not yet passed, the named lesson
    // counted as passed, since the game that passed it may not be stored yet; none when every
    // lesson is passed.
    virtual std::optional<std::string> NextLessonTitle(const std::string& passedLesson) = 0;
};
