#include "engine/base/regular_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileStamp StampFrom(const struct stat& st) {
    return {static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

}  // namespace

OpenedFile OpenRegularFile(const std::filesystem::path& path, int flags) {
    OpenedFile opened;
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        opened.outcome = errno == ENOENT ? OpenOutcome::Missing : OpenOutcome::CannotOpen;
        return opened;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        opened.outcome = OpenOutcome::NotRegularFile;
        ::close(fd);
        return opened;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
        ::close(fd);
        return opened;
    }
    opened.fd = fd;
    opened.outcome = OpenOutcome::Opened;
    opened.stamp = StampFrom(st);
    return opened;
}

FileStamp StampOf(int fd) {
    struct stat st;
    return ::fstat(fd, &st) == 0 ? StampFrom(st) : FileStamp{};
}
