// A fresh folder for one test's data files, removed with everything in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TestFolder {
  public:
    TestFolder();
    ~TestFolder();
    // Two owners would remove the folder twice.
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }
    // Names in the folder other than the two data files and the settings' lock companion:
    // what a write left behind.
    std::vector<std::string> Leftovers() const;

  private:
    std::filesystem::path m_path;
};

void WriteFile(const std::filesystem::path& path, std::string_view bytes);
std::string ReadFile(const std::filesystem::path& path);
// Contents at the start, then a hole up to size: gigabytes that take no disk.
void WriteSparseFile(const std::filesystem::path& path, std::string_view head, std::uint64_t size);
