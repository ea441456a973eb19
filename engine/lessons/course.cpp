#include "engine/lessons/course.h"

#include <algorithm>

std::vector<CourseLesson> ReadCourse(const std::filesystem::path& installed, LessonCourse course,
                                     const std::filesystem::path& own) {
    std::vector<CourseLesson> lessons;
    for (LessonEntry& entry : ListLessons(installed, course, own)) {
        CourseLesson lesson;
        lesson.file = LoadLessonFile(entry.path);
        // Listed greyed rather than left out, so that the player learns why it is not offered.
        if (!IsLessonName(entry.name)) {
            lesson.file.status = LessonStatus::UnstorableName;
        } else if (course == LessonCourse::Kana && lesson.Playable() && !HasKanaPair(lesson.file)) {
            lesson.file.status = LessonStatus::NoKanaPair;
        }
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

LessonCourse OtherCourse(LessonCourse course) {
    return course == LessonCourse::Kana ? LessonCourse::Romaji : LessonCourse::Kana;
}

const CourseLesson* LessonInPlaceOf(const std::vector<CourseLesson>& lessons,
                                    const std::filesystem::path& installed, LessonCourse course,
                                    const std::string& name) {
    const std::vector<LessonEntry> other = ListInstalledLessons(installed, OtherCourse(course));
    const auto from = std::find_if(other.begin(), other.end(), [&name](const LessonEntry& entry) {
        return entry.name == name;
    });
    const auto installedHere = static_cast<std::size_t>(
        std::count_if(lessons.begin(), lessons.end(),
                      [](const CourseLesson& lesson) { return !lesson.entry.own; }));
    if (from != other.end() && installedHere > 0) {
        const auto step = static_cast<std::size_t>(from - other.begin());
        const CourseLesson& same = lessons[step * installedHere / other.size()];
        if (same.Playable()) {
            return &same;
        }
    }
    if (const CourseLesson* next = FirstNotPassed(lessons)) {
        return next;
    }
    const auto playable =
        std::find_if(lessons.begin(), lessons.end(),
                     [](const CourseLesson& lesson) { return lesson.Playable(); });
    return playable != lessons.end() ? &*playable : nullptr;
}

std::string CourseSwitchText(LessonCourse course, std::string_view title) {
    return std::string(course == LessonCourse::Kana ? "かな入力" : "ローマ字入力") +
           "に合わせて、レッスン「" + std::string(title) + "」を選びました。";
}
