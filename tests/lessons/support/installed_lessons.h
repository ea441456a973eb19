// The lessons kept in the repository, and so installed, as rows of the suites that check them:
// read from their folders, so that a lesson added later is checked without a line of test code.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "engine/lessons/lesson_catalog.h"

inline const std::filesystem::path kInstalledLessons = WENDRAKE_LESSONS_DIR;

struct InstalledLesson {
    LessonCourse course;
    LessonEntry entry;
};

// Course by course, each in the order the lesson window lists it.
std::vector<InstalledLesson> InstalledLessons(std::initializer_list<LessonCourse> courses = {
                                                  LessonCourse::Romaji, LessonCourse::Kana});

// The lessons of one course in that order, without the timed courses and the player's own.
std::vector<LessonEntry> InstalledCourse(LessonCourse course);

// A failing row names its lesson rather than dumping its bytes.
inline void PrintTo(const LessonEntry& entry, std::ostream* out) {
    *out << entry.name;
}

inline void PrintTo(const InstalledLesson& lesson, std::ostream* out) {
    PrintTo(lesson.entry, out);
}

std::string InstalledLessonName(const testing::TestParamInfo<InstalledLesson>& info);
