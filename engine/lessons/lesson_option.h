// The profile's part in the course: the current lesson, kept as [OPTION] LESSON (empty for free
// practice), and the course that fits the judging, read from [OPTION] KANA.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/profile.h"
#include "engine/lessons/lesson_catalog.h"

// The current lesson's name as stored; empty in free practice and for a name that names no
// lesson.
std::string ReadCurrentLesson(const ProfileText& profile);
std::string ReadCurrentLesson(const std::filesystem::path& settings);
bool WriteCurrentLesson(const std::filesystem::path& settings, std::string_view name);

// The kana course while kana input is on, else the romaji course.
LessonCourse ReadLessonCourse(const std::filesystem::path& settings);
