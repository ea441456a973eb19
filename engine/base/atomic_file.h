// Whole-file replacement that a crash or a full disk can never leave half-written: a temporary
// file in the same folder, flushed to disk, renamed over the old one.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/base/file_calls.h"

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

// Holds an exclusive advisory lock on a companion file "<file>.lock" for its lifetime, where
// file is the one a link at guarded names: programs reaching the file through a link and
// directly exclude each other. The companion is never replaced, so the lock survives the
// replacement of the file it guards.
class FileLock {
  public:
    // Waits at most wait for another holder to let go.
    FileLock(const std::filesystem::path& guarded, std::chrono::milliseconds wait);
    ~FileLock();
    // A lock is tied to its open file; copying would release it twice.
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // CannotOpen when the companion cannot be made or locked at all (a read-only folder).
    LockStatus Status() const { return m_status; }

  private:
    int m_fd = -1;
    LockStatus m_status;
};
