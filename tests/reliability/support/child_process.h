// The reliability helper run as a child process, for tests that must kill it at a random
// moment, race several copies of it, or measure its memory apart from the test's own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Who the helper runs as. Permissions do not apply to root, so a test of a refused access that
// runs as root starts the helper as an unprivileged user through setpriv; any other user is
// refused already.
enum class RunAs { Caller, UnprivilegedUser };

class ChildProcess {
  public:
    // Starts the helper with its standard output on a pipe of its own. Its standard input is
    // inherited when the descriptor is negative; environment holds NAME=value pairs added to
    // the child's.
    explicit ChildProcess(std::vector<std::string> arguments, int standardInput = -1,
                          const std::vector<std::string>& environment = {},
                          RunAs user = RunAs::Caller);
    // Kills and reaps a child still running, so no test leaves one behind.
    ~ChildProcess();
    // Owns a process and a pipe; a copy would reap and close them twice.
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of the child's output without its LF; none at the end of the output or
    // when the timeout passes first.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    void Kill();
    // The wait status once the child has ended; a child still running at the timeout is
    // killed, and reports so in its status.
    int Wait(std::chrono::milliseconds timeout);

  private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_buffered;
    bool m_reaped = false;
    int m_status = 0;
};

// Where the build put the helper program.
const char* HelperPath();
