// Question files of a chosen length for the benchmarks.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Writes pairs of a typical length ("question 123" / "answer line 123"), CR LF ended.
void WriteQuestionFile(const std::filesystem::path& path, std::size_t lines);
