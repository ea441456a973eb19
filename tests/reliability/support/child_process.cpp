#include "tests/reliability/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "tests/support/unprivileged_user.h"

const char* HelperPath() {
    return RELIABILITY_HELPER;
}

ChildProcess::ChildProcess(std::vector<std::string> arguments, int standardInput,
                           const std::vector<std::string>& environment, RunAs user) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    arguments.insert(arguments.begin(), HelperPath());
    if (user == RunAs::UnprivilegedUser && ::geteuid() == 0) {
        const std::vector<std::string> prefix = UnprivilegedCommandPrefix();
        arguments.insert(arguments.begin(), prefix.begin(), prefix.end());
    }
    std::vector<char*> argv;
    for (std::string& word : arguments) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (m_pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        if (standardInput >= 0) {
            ::dup2(standardInput, STDIN_FILENO);
        }
        for (const std::string& pair : environment) {
            ::putenv(const_cast<char*>(pair.c_str()));
        }
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    m_output = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
    if (!m_reaped) {
        Kill();
        Wait(std::chrono::seconds(10));
    }
    ::close(m_output);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const std::size_t lf = m_buffered.find('\n');
        if (lf != std::string::npos) {
            std::string line = m_buffered.substr(0, lf);
            m_buffered.erase(0, lf + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{m_output, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        char chunk[4096];
        const ssize_t got = ::read(m_output, chunk, sizeof chunk);
        if (got <= 0) {
            return std::nullopt;
        }
        m_buffered.append(chunk, static_cast<std::size_t>(got));
    }
}

void ChildProcess::Kill() {
    if (!m_reaped) {
        ::kill(m_pid, SIGKILL);
    }
}

int ChildProcess::Wait(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!m_reaped) {
        const pid_t done = ::waitpid(m_pid, &m_status, WNOHANG);
        if (done == m_pid) {
            m_reaped = true;
        } else if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &m_status, 0);
            m_reaped = true;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    return m_status;
}
