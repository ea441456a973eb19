// The lessons of one course as the lesson window lists them: each file's header or the reason
// it cannot be played, with the player's figures from the history, and the rule that picks the
// next lesson.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lessons/lesson_catalog.h"
#include "engine/lessons/lesson_file.h"

struct CourseLesson {
    LessonEntry entry;
    // Without its lines, which the list does not need.
    LessonFile file;
    std::int64_t games = 0;
    double bestAccuracy = 0.0;
    double bestKpm = 0.0;
    bool passed = false;

    bool Playable() const { return file.status == LessonStatus::Ok; }
};

// Reads the header of every lesson of the course; the figures are left for the history.
std::vector<CourseLesson> ReadCourse(const std::filesystem::path& installed, LessonCourse course,
                                     const std::filesystem::path& own = kOwnLessonFolder);

// The first playable lesson not yet passed, the named one counted as passed; null when none is
// left.
const CourseLesson* FirstNotPassed(const std::vector<CourseLesson>& lessons,
                                   const std::string& alsoPassed = {});

// The other course of the two.
LessonCourse OtherCourse(LessonCourse course);

// The lesson of the course (lessons, as ReadCourse lists it) to play in place of the named one,
// which belongs to the other course or cannot be played in this one. An installed lesson of the
// other course gives this course's lesson of the same step (the headers' `step`, since the
// courses differ in length and in where they teach what), or the last of an earlier step.
// Otherwise, or when no such lesson can be played, the first one not passed; when every one is
// passed, the first playable one.
const CourseLesson* LessonInPlaceOf(const std::vector<CourseLesson>& lessons,
                                    const std::filesystem::path& installed, LessonCourse course,
                                    const std::string& name);

// The message that the current lesson followed the judging into its course, title UTF-8.
std::string CourseSwitchText(LessonCourse course, std::string_view title);
