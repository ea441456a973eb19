#include "app/class_assignments.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "engine/class/assignment_fetch.h"
#include "engine/class/class_sync.h"

namespace {

const char* ProblemName(AssignmentProblem problem) {
    switch (problem) {
        case AssignmentProblem::NotUtf8:
            return "its text is not UTF-8";
        case AssignmentProblem::NotALesson:
            return "its text has no question that can be typed";
        case AssignmentProblem::CannotWrite:
            break;
    }
    return "its file cannot be written";
}

}  // namespace

void FetchAssignmentsAfterEachSync(CClassSync& sync, const std::filesystem::path& dataFolder) {
    // The name is read now, on the window thread: the hook runs on the sync's.
    const std::string program = QCoreApplication::applicationName().toStdString();
    sync.SetConnectedHook([dataFolder, program](CClassConnection& connection) {
        const AssignmentFetch fetch = FetchAssignments(connection, dataFolder);
        for (const AssignmentNote& note : fetch.notes) {
            std::fprintf(stderr, "%s: assigned lesson \"%s\" left out: %s\n", program.c_str(),
                         note.lesson.c_str(), ProblemName(note.problem));
        }
    });
}
