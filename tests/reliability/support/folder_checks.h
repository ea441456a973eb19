// What the reliability tests look for in a test folder, and the huge files they make.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_folder.h"

// Names in the folder other than the two data files and the settings' lock companion: what a
// write left behind.
std::vector<std::string> Leftovers(const TempFolder& folder);

// Contents at the start, then a hole up to size: gigabytes that take no disk.
void WriteSparseFile(const std::filesystem::path& path, std::string_view head, std::uint64_t size);
