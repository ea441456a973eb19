#include "tests/reliability/support/folder_checks.h"

#include <unistd.h>

#include <stdexcept>

std::vector<std::string> Leftovers(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        if (name != "q.txt" && name != "info.ini" && name != "info.ini.lock") {
            names.push_back(name);
        }
    }
    return names;
}

void WriteSparseFile(const std::filesystem::path& path, std::string_view head, std::uint64_t size) {
    WriteBytes(path, head);
    if (::truncate(path.c_str(), static_cast<off_t>(size)) != 0) {
        throw std::runtime_error("cannot extend " + path.string());
    }
}
