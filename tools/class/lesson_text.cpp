#include "tools/class/lesson_text.h"

#include <vector>

#include "engine/base/cp932.h"
#include "engine/base/file_calls.h"
#include "engine/base/text_encoding.h"
#include "engine/lessons/lesson_file.h"

namespace {

// Far beyond any lesson, and small enough that a file given by mistake is refused.
constexpr std::size_t kMaxLessonBytes = 4 * 1024 * 1024;

std::string ProblemOf(LessonStatus status) {
    switch (status) {
        case LessonStatus::Ok:
            return {};
        case LessonStatus::Missing:
            return "ファイルがありません";
        case LessonStatus::NotRegularFile:
            return "普通のファイルではありません";
        case LessonStatus::NoTypeablePair:
            return "打てる問題がありません";
        case LessonStatus::NoKanaPair:
            return "かなで打てる問題がありません";
        case LessonStatus::Unreadable:
        case LessonStatus::UnstorableName:
            break;
    }
    return "読めません";
}

}  // namespace

LessonText ReadLessonText(const std::filesystem::path& path) {
    LessonText lesson;
    const LessonFile file = LoadLessonFile(path);
    lesson.problem = ProblemOf(file.status);
    std::string bytes;
    if (lesson.problem.empty() && ReadRegularFile(path, kMaxLessonBytes, bytes) != ReadStatus::Ok) {
        lesson.problem = ProblemOf(LessonStatus::Unreadable);
    }
    if (!lesson.problem.empty()) {
        return lesson;
    }
    if (file.encoding == TextEncoding::Utf8) {
        lesson.text = std::move(bytes);
        return lesson;
    }
    std::vector<char16_t> characters(bytes.size());
    characters.resize(DecodeCp932(bytes, characters.data()));
    for (char16_t c : characters) {
        AppendUtf8(lesson.text, c);
    }
    return lesson;
}
