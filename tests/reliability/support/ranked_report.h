// One ranked game in a helper process of its own, and what it reported: for tests whose
// settings file could hang, crash or fill the memory of the process that reads it, or that
// must run as an unprivileged user.
#pragma once

#include <filesystem>
#include <string>

#include "tests/reliability/support/child_process.h"

struct RankedReport {
    int maxQ = -1;
    int place = -2;
    // What the player was told about storing the ranking: none, failed or busy.
    std::string told;
    // The helper ended normally; false when it crashed or had to be killed.
    bool finished = false;
};

RankedReport RankedInHelper(const std::filesystem::path& folder, RunAs user = RunAs::Caller);
