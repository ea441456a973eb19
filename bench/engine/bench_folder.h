// A temporary folder for a benchmark's files, removed with them when the benchmark ends.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

class BenchFolder {
  public:
    BenchFolder();
    ~BenchFolder();
    // Two owners would remove the folder twice.
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

  private:
    std::filesystem::path m_path;
};

// Writes pairs of a typical length ("question 123" / "answer line 123"), CR LF ended.
void WriteQuestionFile(const std::filesystem::path& path, std::size_t lines);
