#include "engine/class/assignment_fetch.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <system_error>

#include "engine/base/atomic_file.h"
#include "engine/base/file_calls.h"
#include "engine/base/text_encoding.h"
#include "engine/class/assignment_file_name.h"
#include "engine/lessons/lesson_catalog.h"
#include "engine/lessons/lesson_file.h"

namespace {

// Larger than any lesson the teacher's tool assigns, so an unchanged file is always compared.
constexpr std::size_t kMaxLessonFileBytes = 8 * 1024 * 1024;
// Hidden, so that the lesson window never lists it; it keeps two programs on one data folder
// from fetching into it at once.
constexpr char kLockName[] = ".fetch";

// Row-level security already keeps other classes' rows from a pupil; naming the pupil's class
// keeps a teacher's or the owner's role, which reads more, from taking all of them.
constexpr char kAssignments[] =
    "SELECT lesson, body, to_char(due, 'YYYY-MM-DD') FROM assignments"
    " WHERE class_id IN (SELECT class_id FROM pupils WHERE role = current_user)";

struct Assignment {
    std::string lesson;
    std::string body;
    std::optional<std::string> due;
};

// The text as stored, with the due day as the last line of its header, where it wins over a
// due line the text may hold itself.
std::string WithDue(const std::string& body, const std::optional<std::string>& due) {
    if (!due) {
        return body;
    }
    std::size_t at = body.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
    while (at < body.size() && body[at] == '#') {
        const std::size_t end = body.find('\n', at);
        at = end == std::string::npos ? body.size() : end + 1;
    }
    const std::string line = "# due: " + *due + "\n";
    if (at > 0 && body[at - 1] != '\n') {
        return body + "\n" + line;
    }
    return body.substr(0, at) + line + body.substr(at);
}

// Whether the file holds the contents already, so that an unchanged lesson is not written.
bool Holds(const std::filesystem::path& path, const std::string& contents) {
    std::string bytes;
    return ReadRegularFile(path, kMaxLessonFileBytes, bytes) == ReadStatus::Ok && bytes == contents;
}

std::optional<AssignmentProblem> ProblemOf(const Assignment& assignment,
                                           const std::string& contents, const std::string& file) {
    if (!IsValidUtf8(assignment.body)) {
        return AssignmentProblem::NotUtf8;
    }
    if (LessonFromText(contents, std::filesystem::path(file).stem().string()).status !=
        LessonStatus::Ok) {
        return AssignmentProblem::NotALesson;
    }
    return std::nullopt;
}

// Removes every entry of the folder but the files kept and the lock, stale temporaries of an
// earlier fetch among them; true when a lesson file went.
bool RemoveOthers(const std::filesystem::path& folder, const std::set<std::string>& kept,
                  std::vector<AssignmentNote>& notes) {
    bool removed = false;
    const std::string lock = std::string(kLockName) + ".lock";
    std::vector<std::filesystem::path> others;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code kindError;
        if (name != lock && !kept.contains(name) && !it->is_directory(kindError)) {
            others.push_back(it->path());
        }
    }
    for (const std::filesystem::path& path : others) {
        std::error_code removeError;
        if (!std::filesystem::remove(path, removeError)) {
            notes.push_back({path.filename().string(), AssignmentProblem::CannotWrite});
        } else if (!path.filename().string().starts_with('.')) {
            removed = true;
        }
    }
    return removed;
}

}  // namespace

AssignmentFetch FetchAssignments(CClassConnection& connection,
                                 const std::filesystem::path& dataFolder) {
    AssignmentFetch fetch;
    // The texts arrive as the teacher's tool stored them, whatever the server's own encoding.
    fetch.error = connection.Execute("SET client_encoding TO 'UTF8'");
    QueryRows rows;
    if (!fetch.error) {
        rows = connection.Query(kAssignments);
        fetch.error = rows.error;
    }
    if (fetch.error) {
        return fetch;
    }
    std::vector<Assignment> assignments;
    for (auto& row : rows.rows) {
        assignments.push_back({row.at(0).value_or(""), row.at(1).value_or(""), row.at(2)});
    }
    // In byte order, so that two names made into the same file are told apart the same way on
    // every fetch, whatever the server's collation.
    std::sort(assignments.begin(), assignments.end(),
              [](const Assignment& a, const Assignment& b) { return a.lesson < b.lesson; });

    const std::filesystem::path folder = dataFolder / kClassLessonFolder;
    std::error_code error;
    if (assignments.empty() && !std::filesystem::is_directory(folder, error)) {
        return fetch;
    }
    std::filesystem::create_directories(folder, error);
    const FileLock lock(folder / kLockName, std::chrono::milliseconds(0));
    if (lock.Status() == LockStatus::TimedOut) {
        // Another program on this data folder is fetching the same assignments.
        return fetch;
    }
    if (error || lock.Status() != LockStatus::Locked) {
        fetch.notes.push_back({{}, AssignmentProblem::CannotWrite});
        return fetch;
    }

    std::vector<std::string> lessons;
    for (const Assignment& assignment : assignments) {
        lessons.push_back(assignment.lesson);
    }
    const std::vector<std::string> files = AssignmentFileNames(lessons);
    std::set<std::string> kept;
    for (std::size_t i = 0; i < assignments.size(); ++i) {
        const std::filesystem::path path = folder / files[i];
        const std::string contents = WithDue(assignments[i].body, assignments[i].due);
        // Kept even when skipped: a text that was a lesson before stays one to practise.
        kept.insert(files[i]);
        if (const std::optional<AssignmentProblem> problem =
                ProblemOf(assignments[i], contents, files[i])) {
            fetch.notes.push_back({assignments[i].lesson, *problem});
        } else if (!Holds(path, contents)) {
            if (ReplaceFileAtomically(path, contents)) {
                fetch.changed = true;
            } else {
                fetch.notes.push_back({assignments[i].lesson, AssignmentProblem::CannotWrite});
            }
        }
    }
    fetch.changed = RemoveOthers(folder, kept, fetch.notes) || fetch.changed;
    return fetch;
}
