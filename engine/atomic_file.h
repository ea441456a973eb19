// Whole-file replacement that a crash or a full disk can never leave half-written: a temporary
// file in the same folder, flushed to disk, renamed over the old one.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// On any failure the temporary file is removed and the old file stays as it was, byte for
// byte. A symbolic link is followed, so the file it names is replaced and the link stays. The
// old file's permission bits carry over to the new one.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Removes the temporary files that replacements of path left when their process was killed
// before the rename. Only safe while no replacement of path runs: call it under path's lock.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// The steps of a replacement, in order, for tests that make one of them fail.
enum class ReplaceStep { CreateTemporary, Write, Flush, Rename };

// Test seam: while set, the hook is asked before each step and a false answer makes the step
// fail as the system call would. An empty hook switches it off.
void SetReplaceFaultForTesting(std::function<bool(ReplaceStep)> hook);

// Holds an exclusive advisory lock on a companion file "<path>.lock" for its lifetime. The
// companion is never replaced, so the lock survives the replacement of the file it guards.
class FileLock {
  public:
    // Waits until the lock is granted; Locked() is false when the companion cannot be opened.
    explicit FileLock(const std::filesystem::path& guarded);
    ~FileLock();
    // A lock is tied to its open file; copying would release it twice.
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Locked() const { return m_fd >= 0; }

  private:
    int m_fd = -1;
};
