#include "tests/reliability/support/ranked_report.h"

#include <sys/wait.h>

#include <chrono>
#include <cstdio>

RankedReport RankedInHelper(const std::filesystem::path& folder, RunAs user) {
    ChildProcess helper({"ranked", folder.string()}, -1, {}, user);
    RankedReport report;
    // Far beyond a game against a held lock; a helper that hangs on the file is killed then.
    constexpr std::chrono::seconds kPatience(30);
    if (const auto line = helper.ReadLine(kPatience)) {
        char told[16] = "";
        std::sscanf(line->c_str(), "maxq=%d place=%d told=%15s", &report.maxQ, &report.place, told);
        report.told = told;
    }
    const int status = helper.Wait(kPatience);
    report.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return report;
}
