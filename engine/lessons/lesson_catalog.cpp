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

// A file name the profile gives back as it was written.
bool IsStorableFileName(std::string_view file) {
    if (file.empty() || file == "." || file == ".." || file.front() == ' ' || file.back() == ' ') {
        return false;
    }
    return std::none_of(file.begin(), file.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || c == '/';
    });
}

}  // namespace

std::string CourseFolder(LessonCourse course) {
    return course == LessonCourse::Kana ? "kana" : "romaji";
}

const std::vector<std::string>& TimedCourseFolders() {
    static const std::vector<std::string> folders{"time-attack", "exam"};
    return folders;
}

namespace {

void AddInstalledFolder(std::vector<LessonEntry>& entries, const std::filesystem::path& installed,
                        const std::string& folder) {
    for (const std::string& file : FileNames(installed / folder)) {
        entries.push_back({folder + "/" + file, installed / folder / file, false});
    }
}

}  // namespace

std::vector<LessonEntry> ListInstalledLessons(const std::filesystem::path& installed,
                                              LessonCourse course) {
    std::vector<LessonEntry> entries;
    AddInstalledFolder(entries, installed, CourseFolder(course));
    return entries;
}

std::vector<LessonEntry> ListLessons(const std::filesystem::path& installed, LessonCourse course,
                                     const std::filesystem::path& own) {
    std::vector<LessonEntry> entries;
    const std::filesystem::path assigned = own / kClassLessonFolder.filename();
    for (const std::string& file : FileNames(assigned)) {
        // The fetch's temporaries and its lock, never a lesson of the teacher's.
        if (!file.starts_with('.')) {
            entries.push_back(
                {std::string(kClassLessonCourse) + "/" + file, assigned / file, true, true});
        }
    }
    for (LessonEntry& entry : ListInstalledLessons(installed, course)) {
        entries.push_back(std::move(entry));
    }
    for (const std::string& folder : TimedCourseFolders()) {
        AddInstalledFolder(entries, installed, folder);
    }
    for (const std::string& file : FileNames(own)) {
        entries.push_back({kOwnLessonFolder.string() + "/" + file, own / file, true});
    }
    return entries;
}

std::filesystem::path LessonPath(const std::string& name, const std::filesystem::path& installed,
                                 const std::filesystem::path& data) {
    if (!IsLessonName(name)) {
        return {};
    }
    const std::filesystem::path relative(name);
    if (*relative.begin() == kOwnLessonFolder) {
        return data / relative;
    }
    if (*relative.begin() == kClassLessonCourse) {
        return data / kOwnLessonFolder / relative;
    }
    return installed / relative;
}

bool IsLessonName(std::string_view name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    const std::string_view folder = name.substr(0, slash);
    const std::vector<std::string>& timed = TimedCourseFolders();
    if (folder != CourseFolder(LessonCourse::Romaji) &&
        folder != CourseFolder(LessonCourse::Kana) && folder != kOwnLessonFolder.string() &&
        folder != kClassLessonCourse &&
        std::find(timed.begin(), timed.end(), folder) == timed.end()) {
        return false;
    }
    return IsStorableFileName(name.substr(slash + 1));
}
