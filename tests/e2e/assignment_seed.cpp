// Fills lessons/class/ of a data folder as a pupil's program would: a class server of its own
// with one class, one pupil and the lesson file assigned, fetched as that pupil. The server is
// gone when it ends; the files stay.
// Usage: assignment_seed <data folder> <lesson file> <due day>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/class/assignment_fetch.h"
#include "engine/class/class_roster.h"
#include "engine/class/class_schema.h"
#include "tests/support/postgres_server.h"
#include "tests/support/temp_folder.h"

namespace {

// What ctest takes for a skipped test.
constexpr int kSkipped = 77;

int Failed(const std::string& what) {
    std::cerr << "assignment_seed: " << what << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return Failed("usage: assignment_seed <data folder> <lesson file> <due day>");
    }
    if (!PostgresServer::Programs()) {
        std::cout << PostgresServer::kMissing << "\n";
        return kSkipped;
    }
    const std::filesystem::path lesson = argv[2];
    PostgresServer server;
    CClassConnection admin = CClassConnection::Open(server.ConnInfo());
    if (!admin.IsOpen() || InitClassSchema(admin).outcome != SchemaInit::Made ||
        AddClass(admin, "1-A")) {
        return Failed("no class server");
    }
    const NewRole pupil = AddPupil(admin, "1-A", "taro");
    if (pupil.error || AssignLesson(admin, "1-A", lesson.filename().string(), ReadBytes(lesson),
                                    std::string(argv[3]))) {
        return Failed("the lesson cannot be assigned");
    }
    CClassConnection connection =
        CClassConnection::Open(server.ConnInfo("taro") + " password=" + pupil.password);
    const AssignmentFetch fetch = FetchAssignments(connection, argv[1]);
    if (fetch.error || !fetch.notes.empty() || !fetch.changed) {
        return Failed("the fetch failed: " + fetch.error.message);
    }
    return 0;
}
