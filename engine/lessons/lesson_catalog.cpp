#include "engine/lessons/lesson_catalog.h"

#include <algorithm>
#include <system_error>

namespace {

// The file names of the folder's entries other than folders, in byte order. A broken link or a
// FIFO stays in the list, so that the window can say why it cannot be played.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kindError;
        if (!it->is_directory(kindError)) {
            names.push_back(it->path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::string CourseFolder(LessonCourse course) {
    return course == LessonCourse::Kana ? "kana" : "romaji";
}

std::vector<LessonEntry> ListLessons(const std::filesystem::path& installed, LessonCourse course,
                                     const std::filesystem::path& own) {
    std::vector<LessonEntry> entries;
    const std::string folder = CourseFolder(course);
    for (const std::string& file : FileNames(installed / folder)) {
        entries.push_back({folder + "/" + file, installed / folder / file, false});
    }
    for (const std::string& file : FileNames(own)) {
        entries.push_back({kOwnLessonFolder.string() + "/" + file, own / file, true});
    }
    return entries;
}

std::filesystem::path LessonPath(const std::string& name, const std::filesystem::path& installed,
                                 const std::filesystem::path& data) {
    const std::filesystem::path relative(name);
    if (!relative.empty() && *relative.begin() == kOwnLessonFolder) {
        return data / relative;
    }
    return installed / relative;
}
