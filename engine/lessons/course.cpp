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

namespace {

// The step of the named lesson of the installed courses; zero for a player's own lesson, one of
// this course or one whose header names no step.
std::int32_t StepOf(const std::filesystem::path& installed, LessonCourse course,
                    const std::string& name) {
    for (const LessonEntry& entry : ListInstalledLessons(installed, OtherCourse(course))) {
        if (entry.name == name) {
            return LoadLessonFile(entry.path).header.step;
        }
    }
    return 0;
}

// The first playable installed lesson of the step, or else the last one of an earlier step, so
// that a step the course does not teach on its own gives the lesson the player has reached.
const CourseLesson* LessonAtStep(const std::vector<CourseLesson>& lessons, std::int32_t step) {
    const CourseLesson* before = nullptr;
    for (const CourseLesson& lesson : lessons) {
        if (lesson.entry.own || !lesson.Playable() || lesson.file.header.step == 0) {
            continue;
        }
        if (lesson.file.header.step == step) {
            return &lesson;
        }
        if (lesson.file.header.step < step) {
            before = &lesson;
        }
    }
    return before;
}

}  // namespace

const CourseLesson* LessonInPlaceOf(const std::vector<CourseLesson>& lessons,
                                    const std::filesystem::path& installed, LessonCourse course,
                                    const std::string& name) {
    if (const std::int32_t step = StepOf(installed, course, name); step > 0) {
        if (const CourseLesson* same = LessonAtStep(lessons, step)) {
            return same;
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
