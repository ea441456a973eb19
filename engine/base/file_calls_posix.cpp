#include "engine/base/file_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "engine/base/regular_file.h"

namespace {

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

long long ReadSome(int fd, char* buffer, std::size_t size) {
    long long got;
    do {
        got = ::read(fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    return got;
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const long long wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

bool SyncFile(int fd) {
    return ::fsync(fd) == 0;
}

bool CloseFile(int fd) {
    return ::close(fd) == 0;
}

ReadStatus ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                           std::string& bytes) {
    const OpenedFile opened = OpenRegularFile(path, O_RDONLY | O_NOCTTY);
    if (opened.outcome != OpenOutcome::Opened) {
        return opened.outcome == OpenOutcome::Missing ? ReadStatus::Missing : ReadStatus::Failed;
    }
    const int fd = opened.fd;
    const auto size = static_cast<std::size_t>(opened.stamp.size);
    if (size > maxBytes) {
        ::close(fd);
        return ReadStatus::Failed;
    }
    // The file may grow while it is read; one byte past the limit is enough to tell.
    std::string read(size + 1, '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == read.size()) {
            if (read.size() > maxBytes) {
                ::close(fd);
                return ReadStatus::Failed;
            }
            read.resize(std::min(maxBytes + 1, read.size() * 2));
        }
        const long long got = ReadSome(fd, read.data() + have, read.size() - have);
        if (got < 0) {
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (got == 0) {
            break;
        }
        have += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.append(read, 0, have);
    return ReadStatus::Ok;
}

bool IsOtherThanRegularFile(const std::filesystem::path& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

int CreateUniqueFile(const std::filesystem::path& folder, const std::string& prefix,
                     std::filesystem::path& created) {
    std::string pattern = (folder / (prefix + "XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    created = pattern;
    return fd;
}

bool CopyPermissionBits(int fd, const std::filesystem::path& like) {
    struct stat old;
    const mode_t mode = ::stat(like.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    return ::fchmod(fd, mode) == 0;
}

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

LockStatus LockFile(const std::filesystem::path& path, std::chrono::milliseconds wait, int& fd) {
    fd = OpenRetrying(path.c_str(), O_RDWR | O_CREAT | O_NOCTTY, 0644);
    if (fd < 0) {
        return LockStatus::CannotOpen;
    }
    // flock has no timeout of its own; asking again at short steps bounds the wait without a
    // signal or a second thread.
    constexpr std::chrono::milliseconds kStep(10);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return LockStatus::Locked;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            ::close(fd);
            fd = -1;
            return LockStatus::TimedOut;
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(kStep, deadline - now));
    }
    ::close(fd);
    fd = -1;
    return LockStatus::CannotOpen;
}
