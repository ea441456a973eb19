// The texts of one row of the lesson window, from a lesson of the course.
#pragma once

#include <QString>

#include "engine/lessons/course.h"

struct LessonRowText {
    QString title;
    QString target;
    QString best;
    QString passed;
    // Why the lesson cannot be played, or an assigned lesson's due day and the header values
    // that were refused.
    QString note;
};

LessonRowText RowTextOf(const CourseLesson& lesson);
