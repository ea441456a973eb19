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

namespace {

// The lesson the lines of a file make, its title the file's name when the header gives none.
LessonFile LessonFromLines(std::vector<std::string>& lines, TextEncoding encoding,
                           std::string title) {
    LessonFile lesson;
    lesson.status = LessonStatus::Ok;
    LessonHeaderRead header = ReadLessonHeader(lines);
    if (header.header.title.empty()) {
        header.header.title = std::move(title);
    }
    lesson.header = std::move(header.header);
    lesson.issues = std::move(header.issues);
    lesson.encoding = encoding;
    lesson.lines.assign(
        std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(header.lines)),
        std::make_move_iterator(lines.end()));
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

}  // namespace

LessonFile LoadLessonFile(const std::filesystem::path& path) {
    QuestionLoad load = LoadQuestionLines(path, kUnlimitedLines);
    const LessonStatus status = StatusOf(load);
    if (status != LessonStatus::Ok) {
        LessonFile lesson;
        lesson.status = status;
        lesson.header.title = path.stem().string();
        return lesson;
    }
    return LessonFromLines(load.lines, load.encoding, path.stem().string());
}

LessonFile LessonFromText(std::string_view text, const std::string& title) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (end < text.size() && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        start = end + 1;
    }
    const TextEncoding encoding = TakeEncoding(lines);
    return LessonFromLines(lines, encoding, title);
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
