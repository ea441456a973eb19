// A class server for an end-to-end test, held up while the test runs: a fresh server with the
// schema, one class with one assigned lesson, and one pupil whose password file it writes into
// the folder given. Prints
// the connection string a pupil's info.ini names, then answers each line "games" on its
// standard input with the number of games the server holds; its end stops the server, and so
// does SIGTERM, which the test's clean-up sends to every program it started.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "engine/class/class_connection.h"
#include "engine/class/class_roster.h"
#include "engine/class/class_schema.h"
#include "tests/support/postgres_server.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: class_server_host FOLDER\n");
        return 2;
    }
    if (!PostgresServer::Programs()) {
        std::printf("missing\n");
        return 0;
    }
    // Blocked before the server starts, so that no thread of its own takes the signal.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    PostgresServer server;
    // A killed host would leave its server running, which no one else stops.
    std::thread([&server, stopping] {
        int signal = 0;
        sigwait(&stopping, &signal);
        server.Stop();
        _exit(1);
    }).detach();
    CClassConnection admin = CClassConnection::Open(server.ConnInfo());
    if (InitClassSchema(admin).outcome != SchemaInit::Made || AddClass(admin, "1-A")) {
        return 1;
    }
    if (AssignLesson(admin, "1-A", "week1.txt", "# title: 第1週\nfj\nfj\n", "2027-01-20")) {
        return 1;
    }
    const NewRole pupil = AddPupil(admin, "1-A", "e2e-pupil");
    if (pupil.error) {
        std::fprintf(stderr, "%s\n", pupil.error.message.c_str());
        return 1;
    }
    const std::filesystem::path passfile = std::filesystem::path(argv[1]) / "pgpass";
    std::ofstream(passfile) << pupil.passwordFileLine << "\n";
    std::filesystem::permissions(
        passfile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::printf("%s passfile=%s\n", server.ConnInfo("e2e-pupil").c_str(), passfile.c_str());
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        const QueryRows games = admin.Query("SELECT count(*) FROM games");
        std::printf("%s\n", games.error || games.rows.empty()
                                ? "error"
                                : games.rows[0][0].value_or("null").c_str());
        std::fflush(stdout);
    }
    return 0;
}
