// Real refusals by the system, for a child process to take on before it writes: a folder it
// may not write to, and files that may not grow, as on a full disk.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

// As root a read-only folder stops nothing, so root becomes a user without write access.
bool AsAnotherUser(const std::filesystem::path& folder);
bool WithFileSizeLimit(const std::filesystem::path& folder);

// A refusal by name, for the rows of a table of cases.
struct Refusal {
    const char* name;
    std::function<bool(const std::filesystem::path&)> apply;
};

void PrintTo(const Refusal& refusal, std::ostream* out);

// Both refusals, as a table's rows.
inline const Refusal kRefusals[] = {{"FolderNotWritable", AsAnotherUser},
                                    {"DiskFull", WithFileSizeLimit}};

inline std::string RefusalName(const testing::TestParamInfo<Refusal>& info) {
    return info.param.name;
}
