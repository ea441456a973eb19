#include "engine/file_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

ReadStatus ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
    const int fd = OpenRetrying(path.c_str(), O_RDONLY);
    if (fd < 0) {
        return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    }
    char chunk[16 * 1024];
    long long got;
    while ((got = ReadSome(fd, chunk, sizeof chunk)) > 0) {
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return got < 0 ? ReadStatus::Failed : ReadStatus::Ok;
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

int LockFile(const std::filesystem::path& path) {
    const int fd = OpenRetrying(path.c_str(), O_RDWR | O_CREAT | O_NOCTTY, 0644);
    if (fd < 0) {
        return -1;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
