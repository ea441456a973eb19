#include "tests/lessons/support/installed_lessons.h"

#include <algorithm>
#include <cctype>

std::vector<LessonEntry> InstalledCourse(LessonCourse course) {
    return ListInstalledLessons(kInstalledLessons, course);
}

std::vector<InstalledLesson> InstalledLessons(std::initializer_list<LessonCourse> courses) {
    std::vector<InstalledLesson> lessons;
    for (LessonCourse course : courses) {
        for (LessonEntry& entry : InstalledCourse(course)) {
            lessons.push_back({course, std::move(entry)});
        }
    }
    return lessons;
}

std::string InstalledLessonName(const testing::TestParamInfo<InstalledLesson>& info) {
    std::string name = info.param.entry.name;
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}
