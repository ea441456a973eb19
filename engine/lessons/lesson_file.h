// One lesson as a game and the lesson window need it: its header, its pairs after the header,
// and why it cannot be played when it cannot.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text_encoding.h"
#include "engine/lessons/lesson_header.h"

enum class LessonStatus {
    Ok,
    Missing,
    Unreadable,
    NotRegularFile,
    NoTypeablePair,
    // Listed in the kana course, but no answer reads as kana.
    NoKanaPair,
    // The file's name cannot be kept as the current lesson.
    UnstorableName,
};

struct LessonFile {
    LessonStatus status = LessonStatus::Missing;
    LessonHeader header;
    std::vector<LessonHeaderIssue> issues;
    // The question and answer lines after the header, every line of the file.
    std::vector<std::string> lines;
    TextEncoding encoding = TextEncoding::Utf8;
    // The pair numbers (line index / 2) whose answers can be typed, in file order.
    std::vector<std::int32_t> typeablePairs;

    // Questions per game: the header's count, or the typeable pairs up to the default count.
    std::int32_t Questions() const;
};

// Reads the whole file, however many lines it has. A header without a title takes the file's
// name without its extension.
LessonFile LoadLessonFile(const std::filesystem::path& path);

// The lesson a file of these bytes would hold, read as a file is; title stands for the file's
// name.
LessonFile LessonFromText(std::string_view text, const std::string& title);

// Whether some typeable pair's answer reads as kana, so that a kana game can ask it.
bool HasKanaPair(const LessonFile& lesson);

// Whether one game with these figures reaches both targets of the lesson.
bool PassesLesson(const LessonHeader& header, double accuracy, double kpm);
