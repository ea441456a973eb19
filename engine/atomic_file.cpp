/*
 * Replaces a file by writing a temporary beside it, flushing and closing that, then renaming it
 * over the target. Windows and POSIX each supply their own way to create, write and rename, and
 * the shared replacement code runs these in a fixed order and stops at the first failure. Both the
 * replacement and the sweep for leftovers first resolve links, then build the same name prefix, so
 * the sweep finds what a killed replacement left behind. The lock is separate: nothing here takes
 * it for the caller, who must hold it around a sweep.
 */
#include "engine/atomic_file.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "engine/file_calls.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Returned by reference, so the setter and the step checks share one hook, which is created empty
// on first use.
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
    // Reached for a plain file, a path that does not exist yet, and a link that could not be
    // resolved.
    return path;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    // A bare "info.ini" has an empty parent, which can be neither listed nor opened, so it becomes
    // ".".
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Hidden, and marked so that no file of the user's (a ".info.ini.backup") is taken for one.
std::filesystem::path TemporaryPrefix(const std::filesystem::path& target) {
    // For "info.ini" this gives ".info.ini.tmp-". Creation and sweep both depend on it, so a
    // change here strands temporaries left under the old prefix.
    std::filesystem::path prefix = ".";
    prefix += target.filename();
    prefix += ".tmp-";
    return prefix;
}

#ifdef _WIN32

int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        // The name ends in process id and tick count; adding the attempt number gives a different
        // name on each try, even within one tick.
        temporary = FolderOf(target) /
                    (TemporaryPrefix(target).wstring() + std::to_wstring(GetCurrentProcessId()) +
                     L"." + std::to_wstring(GetTickCount() + attempt));
        const int fd = _wopen(temporary.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                              _S_IREAD | _S_IWRITE);
        // Only a name already taken is worth another try; another error, such as a missing folder,
        // would just repeat a hundred times.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool WriteAndFlush(int fd, const std::filesystem::path&, std::string_view contents) {
    return StepAllowed(ReplaceStep::Write) && WriteAll(fd, contents) &&
           StepAllowed(ReplaceStep::Flush) && SyncFile(fd);
}

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Write-through makes the call return only once the move is on disk, which is why SyncFolder
    // has nothing to do on this platform.
    return MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void SyncFolder(const std::filesystem::path&) {}

#else

int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    std::string name = TemporaryPrefix(target).string();
    name += "XXXXXX";
    // mkstemp overwrites the six X's in place, so it needs a writable buffer, and the real name is
    // read back from it afterwards.
    std::string pattern = (FolderOf(target) / name).string();
    const int fd = ::mkstemp(pattern.data());
    temporary = pattern;
    if (fd >= 0) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return fd;
}

bool WriteAndFlush(int fd, const std::filesystem::path& target, std::string_view contents) {
    // mkstemp makes the file private; a replaced file keeps the bits it had, a new one gets
    // the usual bits of a data file.
    struct stat old;
    // The mask drops the file type bits and keeps the permissions: 0100640 becomes 0640. fchmod is
    // not subject to the umask, so a new file gets exactly 0644.
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0) {
        return false;
    }
    return StepAllowed(ReplaceStep::Write) && WriteAll(fd, contents) &&
           StepAllowed(ReplaceStep::Flush) && SyncFile(fd);
}

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Makes the rename itself durable. The new contents are in place whether or not this works,
// and some file systems refuse to sync a folder, so a failure here is not a failed write.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

#endif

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
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) {
        return false;
    }
    const bool flushed = WriteAndFlush(fd, target, contents);
    // Closed even when the write failed, and kept out of the condition below so that
    // short-circuiting cannot skip it. Windows would refuse to rename or delete a file still open
    // this way.
    const bool closed = CloseFile(fd);
    // The rename comes last: done before the flush, a crash could leave the target's name on
    // contents that never reached the disk.
    if (!flushed || !closed || !StepAllowed(ReplaceStep::Rename) ||
        !RenameOver(temporary, target)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    SyncFolder(FolderOf(target));
    return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path target = ResolveTarget(path);
    const std::string prefix = TemporaryPrefix(target).string();
    std::error_code error;
    // Stepped with error codes: a folder that changes or fails mid-way ends the sweep, it
    // must never throw out of a settings write.
    for (std::filesystem::directory_iterator entry(FolderOf(target), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Separate from the loop's error, so one file that cannot be examined or removed does not
        // end the sweep.
        std::error_code ignored;
        if (name.starts_with(prefix) && entry->is_regular_file(ignored)) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

namespace {

std::filesystem::path LockPathOf(const std::filesystem::path& guarded) {
    std::filesystem::path lock = guarded;
    // Appended rather than swapped for the extension: "info.ini" is guarded by "info.ini.lock".
    lock += ".lock";
    return lock;
}

}  // namespace

#ifdef _WIN32

FileLock::FileLock(const std::filesystem::path& guarded) {
    // Sharing is wide open so that a second process can open the companion too and then wait for
    // the lock, instead of failing here.
    HANDLE handle = CreateFileW(LockPathOf(guarded).c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return;
    }
    OVERLAPPED whole{};
    // Without the fail-immediately flag this blocks until granted. The range starts at offset 0
    // and may reach past the end, so an empty companion can be locked.
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
        CloseHandle(handle);
        return;
    }
    m_handle = reinterpret_cast<std::intptr_t>(handle);
}

FileLock::~FileLock() {
    if (m_handle >= 0) {
        HANDLE handle = reinterpret_cast<HANDLE>(m_handle);
        OVERLAPPED whole{};
        // The range must match the one locked.
        UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &whole);
        CloseHandle(handle);
    }
}

#else

FileLock::FileLock(const std::filesystem::path& guarded) {
    // Close-on-exec matters here: a flock lock belongs to the open file, so a program started
    // meanwhile would inherit the descriptor and could keep the lock held.
    const int fd = ::open(LockPathOf(guarded).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    int locked;
    do {
        // A signal can interrupt the wait with EINTR, which is no refusal, so the call is
        // repeated.
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return;
    }
    m_handle = fd;
}

FileLock::~FileLock() {
    if (m_handle >= 0) {
        // Closing the descriptor releases the lock.
        ::close(static_cast<int>(m_handle));
    }
}

#endif
