#include "engine/lessons/course.h"

std::vector<CourseLesson> ReadCourse(const std::filesystem::path& installed, LessonCourse course,
                                     const std::filesystem::path& own) {
    std::vector<CourseLesson> lessons;
    for (LessonEntry& entry : ListLessons(installed, course, own)) {
        CourseLesson lesson;
        lesson.file = LoadLessonFile(entry.path);
        std::vector<std::string>().swap(lesson.file.lines);
        lesson.entry = std::move(entry);
        lessons.push_back(std::move(lesson));
    }
    return lessons;
}

const CourseLesson* FirstNotPassed(const std::vector<CourseLesson>& lessons,
                                   const std::string& alsoPassed) {
    for (const CourseLesson& lesson : lessons) {
        if (lesson.Playable() && !lesson.passed && lesson.entry.name != alsoPassed) {
            return &lesson;
        }
    }
    return nullptr;
}
