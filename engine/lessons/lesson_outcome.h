// How a lesson game ended, for the line the results screen shows below the score sheet.
#pragma once

#include <optional>
#include <string>

#include "engine/base/text_encoding.h"
#include "engine/lessons/lesson_header.h"

struct LessonOutcome {
    // In the lesson file's encoding, for the caption.
    std::string title;
    TextEncoding encoding = TextEncoding::Utf8;
    double accuracyTarget = kDefaultLessonAccuracy;
    double kpmTarget = kDefaultLessonKpm;
    double accuracy = 0.0;
    double kpm = 0.0;
    bool passed = false;
    // The next lesson not yet passed (UTF-8), after a pass; none when every one is passed.
    std::optional<std::string> next;
    // Whether the next lesson was made current, so that Space starts it.
    bool nextIsCurrent = false;
};

// The results screen's line, UTF-8.
std::string LessonResultLine(const LessonOutcome& outcome);
