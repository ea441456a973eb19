// One folder per fuzzing process for the files a case needs on disk. The fuzz scripts point
// WENDRAKE_FUZZ_SCRATCH at a memory-backed folder, since every settings write is flushed to
// disk; without it the system's temporary folder serves.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

const std::filesystem::path& ScratchFolder();

// Replaces the file's contents; aborts when it cannot, as no case means anything then.
void WriteScratchFile(const std::filesystem::path& path, std::string_view bytes);
std::string ReadScratchFile(const std::filesystem::path& path);
