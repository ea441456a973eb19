#include "engine/lessons/lesson_file.h"

#include <algorithm>
#include <string_view>

#include "engine/base/question_file.h"
#include "engine/base/typeable_text.h"
#include "engine/kana/kana_line.h"

namespace {

LessonStatus StatusOf(const QuestionLoad& load) {
    switch (load.status) {
        case LoadStatus::Ok:
            return LessonStatus::Ok;
        case LoadStatus::NotRegularFile:
            return LessonStatus::NotRegularFile;
        case LoadStatus::CannotOpen:
            return load.missing ? LessonStatus::Missing : LessonStatus::Unreadable;
        default:
            return LessonStatus::Unreadable;
    }
}

}  // namespace

std::int32_t LessonFile::Questions() const {
    if (header.questions > 0) {
        return header.questions;
    }
    return std::min(static_cast<std::int32_t>(typeablePairs.size()), kDefaultLessonQuestions);
}

LessonFile LoadLessonFile(const std::filesystem::path& path) {
    QuestionLoad load = LoadQuestionLines(path, kUnlimitedLines);
    LessonFile lesson;
    lesson.status = StatusOf(load);
    lesson.header.title = path.stem().string();
    if (lesson.status != LessonStatus::Ok) {
        return lesson;
    }
    LessonHeaderRead header = ReadLessonHeader(load.lines);
    if (header.header.title.empty()) {
        header.header.title = lesson.header.title;
    }
    lesson.header = std::move(header.header);
    lesson.issues = std::move(header.issues);
    lesson.encoding = load.encoding;
    lesson.lines.assign(
        std::make_move_iterator(load.lines.begin() + static_cast<std::ptrdiff_t>(header.lines)),
        std::make_move_iterator(load.lines.end()));
    for (std::size_t answer = 1; answer < lesson.lines.size(); answer += 2) {
        if (!lesson.lines[answer].empty() &&
            FindUntypeableByte(lesson.lines[answer]) == std::string_view::npos) {
            lesson.typeablePairs.push_back(static_cast<std::int32_t>(answer / 2));
        }
    }
    if (lesson.typeablePairs.empty()) {
        lesson.status = LessonStatus::NoTypeablePair;
    }
    return lesson;
}

bool HasKanaPair(const LessonFile& lesson) {
    return std::any_of(lesson.typeablePairs.begin(), lesson.typeablePairs.end(),
                       [&lesson](std::int32_t pair) {
                           const auto answer = static_cast<std::size_t>(pair) * 2 + 1;
                           return ReadKanaKeystrokes(lesson.lines[answer]).has_value();
                       });
}

bool PassesLesson(const LessonHeader& header, double accuracy, double kpm) {
    return accuracy >= header.accuracy && kpm >= header.kpm;
}
