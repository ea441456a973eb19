#include "engine/file_calls.h"

#include <cerrno>
#include <cstddef>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
long long WriteSome(int fd, const char* data, std::size_t size) {
    // The Windows call takes an unsigned count.
    constexpr std::size_t kLargest = 1u << 30;
    return _write(fd, data, static_cast<unsigned>(size > kLargest ? kLargest : size));
}
#else
long long WriteSome(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}
#endif

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const long long wrote = WriteSome(fd, bytes.data(), bytes.size());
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

#ifdef _WIN32
bool SyncFile(int fd) {
    return _commit(fd) == 0;
}
bool CloseFile(int fd) {
    return _close(fd) == 0;
}
#else
bool SyncFile(int fd) {
    return ::fsync(fd) == 0;
}
bool CloseFile(int fd) {
    return ::close(fd) == 0;
}
#endif
