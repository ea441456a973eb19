// The class's assigned lessons brought from the class server into lessons/class/ of the data
// folder, one lesson file for each, so that the lesson window lists them as any lesson file.
// Meant for the thread that talks to the server: it waits on the server and writes files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/class/class_connection.h"

enum class AssignmentProblem {
    // The text is not UTF-8.
    NotUtf8,
    // The text holds no question whose answer can be typed.
    NotALesson,
    // The folder or the lesson's file cannot be written, or an old file removed.
    CannotWrite,
};

// An assignment left out of this fetch; its file, if an earlier fetch wrote one, stays.
struct AssignmentNote {
    // The lesson's name as the teacher gave it; empty for the folder itself.
    std::string lesson;
    AssignmentProblem problem = AssignmentProblem::CannotWrite;
};

struct AssignmentFetch {
    // The server's answer when it gave none of the assignments; the folder is then untouched.
    ClassError error;
    // A file was written or removed, so that a lesson window open on the folder reads it again.
    bool changed = false;
    std::vector<AssignmentNote> notes;
};

// Writes each assignment of the pupil's class as a lesson file, its text as stored with a
// "# due:" header line for its due day, and removes the files of assignments the teacher took
// back. Nothing is made while the class has no assignment and the folder does not exist. Files
// whose text is unchanged are not written again, so a fetch after every sync costs a read.
AssignmentFetch FetchAssignments(CClassConnection& connection,
                                 const std::filesystem::path& dataFolder);
