#include "engine/base/atomic_file.h"

#include <string>
#include <system_error>
#include <utility>

#include "engine/base/file_calls.h"

namespace {

std::function<bool(ReplaceStep)>& FaultHook() {
    static std::function<bool(ReplaceStep)> hook;
    return hook;
}

bool StepAllowed(ReplaceStep step) {
    const auto& hook = FaultHook();
    return !hook || hook(step);
}

// The file a link names is the one to replace; renaming over the link would turn the shared
// settings into a private copy.
std::filesystem::path ResolveTarget(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
        if (!error) {
            return target;
        }
    }
    return path;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Hidden, and marked so that no file of the user's (a ".info.ini.backup") is taken for one.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += ".tmp-";
    return prefix;
}

bool WriteAndFlush(int fd, const std::filesystem::path& target, std::string_view contents) {
    // The temporary is private; a replaced file keeps the bits it had, a new one gets the
    // usual bits of a data file.
    return CopyPermissionBits(fd, target) && StepAllowed(ReplaceStep::Write) &&
           WriteAll(fd, contents) && StepAllowed(ReplaceStep::Flush) && SyncFile(fd);
}

}  // namespace

void SetReplaceFaultForTesting(std::function<bool(ReplaceStep)> hook) {
    FaultHook() = std::move(hook);
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path target = ResolveTarget(path);
    if (!StepAllowed(ReplaceStep::CreateTemporary)) {
        return false;
    }
    std::filesystem::path temporary;
    const int fd = CreateUniqueFile(FolderOf(target), TemporaryPrefix(target), temporary);
    if (fd < 0) {
        return false;
    }
    const bool flushed = WriteAndFlush(fd, target, contents);
    const bool closed = CloseFile(fd);
    if (!flushed || !closed || !StepAllowed(ReplaceStep::Rename) ||
        !RenameOver(temporary, target)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    // The new contents are in place whether or not the folder can be synced, so a failure
    // there is not a failed write.
    SyncFolder(FolderOf(target));
    return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path target = ResolveTarget(path);
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    // Stepped with error codes: a folder that changes or fails mid-way ends the sweep, it
    // must never throw out of a settings write.
    for (std::filesystem::directory_iterator entry(FolderOf(target), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        if (name.starts_with(prefix) && entry->is_regular_file(ignored)) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

namespace {

std::filesystem::path LockPathOf(const std::filesystem::path& guarded) {
    std::filesystem::path lock = guarded;
    lock += ".lock";
    return lock;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& guarded, std::chrono::milliseconds wait)
    : m_status(LockFile(LockPathOf(ResolveTarget(guarded)), wait, m_fd)) {}

FileLock::~FileLock() {
    if (m_status == LockStatus::Locked) {
        // Closing the descriptor releases the lock.
        CloseFile(m_fd);
    }
}
