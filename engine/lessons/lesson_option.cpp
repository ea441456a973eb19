#include "engine/lessons/lesson_option.h"

namespace {

constexpr const char* kSection = "OPTION";

}  // namespace

std::string ReadCurrentLesson(const ProfileText& profile) {
    return profile.GetString(kSection, "LESSON");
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
