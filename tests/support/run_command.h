// Runs a program to its end, as the tests and benchmarks that drive built or installed
// programs need: its exit status and everything it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct CommandResult {
    // The exit status, or 128 plus the signal that ended it; -1 when it could not start.
    int status = -1;
    std::string out;
    std::string err;
};

// Each of environment is NAME=VALUE, set over the current environment; folder, when given, is
// where the program starts.
CommandResult RunCommand(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {},
                         const std::filesystem::path& folder = {});
