#include "engine/lessons/lesson_option.h"

namespace {

constexpr const char* kSection = "OPTION";

}  // namespace

std::string ReadCurrentLesson(const ProfileText& profile) {
    std::string name = profile.GetString(kSection, "LESSON");
    // A hand-edited name outside the lessons' folders is free practice, not a file to read.
    return IsLessonName(name) ? name : std::string();
}

std::string ReadCurrentLesson(const std::filesystem::path& settings) {
    return ReadCurrentLesson(ReadPrivateProfile(settings));
}

bool WriteCurrentLesson(const std::filesystem::path& settings, std::string_view name) {
    return WritePrivateProfileString(kSection, "LESSON", name, settings);
}

LessonCourse ReadLessonCourse(const std::filesystem::path& settings) {
    return GetPrivateProfileInt(kSection, "KANA", 0, settings) == 1 ? LessonCourse::Kana
                                                                    : LessonCourse::Romaji;
}
