#include "tests/support/postgres_server.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "tests/support/run_command.h"
#include "tests/support/unprivileged_user.h"

namespace {

// The owner comes in without a password over the socket, which only this folder's users can
// reach; the pupils' and teachers' roles with their SCRAM passwords, as at a school.
constexpr char kAccess[] =
    "local all wendrake_admin trust\n"
    "local all all scram-sha-256\n";

}  // namespace

std::optional<std::filesystem::path> PostgresServer::Programs() {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        if (std::filesystem::exists(version.path() / "bin" / "initdb")) {
            found.push_back(version.path() / "bin");
        }
    }
    if (found.empty()) {
        return std::nullopt;
    }
    // Versions are whole numbers from 10 on, so the longest name and then the greatest is the
    // newest.
    return *std::max_element(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const std::string x = a.parent_path().filename(), y = b.parent_path().filename();
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });
}

PostgresServer::PostgresServer() : m_data(m_folder / "data") {
    const std::optional<std::filesystem::path> programs = Programs();
    if (!programs) {
        throw std::runtime_error(kMissing);
    }
    m_programs = *programs;
    if (::geteuid() == 0 &&
        ::chown(m_folder.Path().c_str(), kUnprivilegedId, kUnprivilegedId) != 0) {
        throw std::runtime_error("cannot give the server's folder away");
    }
    Run("initdb", {"-D", m_data.string(), "-U", kServerAdmin, "-E", "UTF8", "--no-locale",
                   "--auth=trust", "--no-sync"});
    WriteBytes(m_data / "pg_hba.conf", kAccess);
    Start();
    const CommandResult made =
        RunCommand({(m_programs / "createdb").string(), "-h", m_folder.Path().string(), "-U",
                    kServerAdmin, kServerDatabase});
    if (made.status != 0) {
        throw std::runtime_error("createdb failed: " + made.err);
    }
}

PostgresServer::~PostgresServer() {
    try {
        Stop();
    } catch (const std::exception&) {
        // The folder goes with the object all the same.
    }
}

void PostgresServer::Start() {
    const std::string options = "-k " + m_folder.Path().string() + " -c listen_addresses=''";
    Run("pg_ctl", {"-D", m_data.string(), "-l", (m_folder / "server.log").string(), "-w", "-o",
                   options, "start"});
    m_running = true;
}

void PostgresServer::Stop() {
    if (m_running) {
        m_running = false;
        Run("pg_ctl", {"-D", m_data.string(), "-w", "-m", "fast", "stop"});
    }
}

std::string PostgresServer::ConnInfo(const std::string& role) const {
    // Quoted as libpq reads a value, since a role's name may hold spaces and quotes.
    std::string quoted = "'";
    for (char c : role) {
        if (c == '\\' || c == '\'') {
            quoted += '\\';
        }
        quoted += c;
    }
    quoted += "'";
    return "host=" + m_folder.Path().string() + " port=5432 dbname=" + kServerDatabase +
           " user=" + quoted;
}

void PostgresServer::Run(const std::string& program,
                         const std::vector<std::string>& arguments) const {
    std::vector<std::string> command;
    if (::geteuid() == 0) {
        command = UnprivilegedCommandPrefix();
    }
    command.push_back((m_programs / program).string());
    command.insert(command.end(), arguments.begin(), arguments.end());
    const CommandResult result = RunCommand(command, {}, m_folder.Path());
    if (result.status != 0) {
        throw std::runtime_error(program + " failed: " + result.err + result.out);
    }
}
