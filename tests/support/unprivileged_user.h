// The user that a test of a refused access runs as when the suite runs as root, where
// permissions do not apply: nobody, reached through setpriv.
#pragma once

#include <string>
#include <vector>

inline constexpr unsigned kUnprivilegedId = 65534;

// The words that run a command as that user, put before the command's own.
inline std::vector<std::string> UnprivilegedCommandPrefix() {
    const std::string id = std::to_string(kUnprivilegedId);
    return {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", "--"};
}
