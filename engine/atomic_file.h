// Whole-file replacement that a crash or a full disk can never leave half-written: a temporary
// file in the same folder, flushed to disk, renamed over the old one.
#pragma once

#include <filesystem>
#include <cstdint>
#include <string_view>

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Holds an exclusive advisory lock on a companion file "<path>.lock" for its lifetime. The
// companion is never replaced, so the lock survives the replacement of the file it guards.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& guarded);
    ~FileLock();
    // A lock is tied to its open file; copying would release it twice.
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Locked() const { return m_handle >= 0; }

private:
    std::intptr_t m_handle = -1;
};
