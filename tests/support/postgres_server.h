// A PostgreSQL server of the tests' own: a fresh cluster in a temporary folder, listening only
// on a Unix socket in that folder, run as an unprivileged user (initdb refuses root), with one
// database. Its owner logs in over the socket without a password; every other role needs its
// password. Stopped when the object goes, however the test ended.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

inline constexpr char kServerAdmin[] = "wendrake_admin";
inline constexpr char kServerDatabase[] = "wendrake";

class PostgresServer {
  public:
    // The folder of the installed server's programs, the newest version's; none when the
    // postgresql package is missing.
    static std::optional<std::filesystem::path> Programs();
    // The line a test or benchmark prints when it skips for want of the server.
    static constexpr char kMissing[] =
        "PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb): skipped";

    // Makes the cluster and the database and starts the server; throws when it cannot.
    PostgresServer();
    ~PostgresServer();
    // One server a folder.
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    void Stop();
    void Start();

    // A libpq connection string to the database as the role, over the socket.
    std::string ConnInfo(const std::string& role = kServerAdmin) const;
    // The folder of the socket, a libpq host.
    const std::filesystem::path& SocketFolder() const { return m_folder.Path(); }
    const std::filesystem::path& Folder() const { return m_folder.Path(); }

  private:
    // Runs one of the server's programs as the unprivileged user; throws when it fails.
    void Run(const std::string& program, const std::vector<std::string>& arguments) const;

    std::filesystem::path m_programs;
    TempFolder m_folder;
    std::filesystem::path m_data;
    bool m_running = false;
};
