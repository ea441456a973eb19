// Real refusals by the system, for a child process to take on before it writes: a folder it
// may not write to, and files that may not grow, as on a full disk.
#pragma once

#include <filesystem>

// As root a read-only folder stops nothing, so root becomes a user without write access.
bool AsAnotherUser(const std::filesystem::path& folder);
bool WithFileSizeLimit(const std::filesystem::path& folder);
