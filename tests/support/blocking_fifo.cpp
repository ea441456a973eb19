#include "tests/support/blocking_fifo.h"

#include <chrono>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

BlockingFifo::BlockingFifo(std::filesystem::path path) : m_path(std::move(path)) {
    if (::mkfifo(m_path.c_str(), 0666) != 0) {
        throw std::runtime_error("cannot make a FIFO");
    }
    m_releaser = std::thread([this] { ReleaseReaders(); });
}

BlockingFifo::~BlockingFifo() {
    m_stop = true;
    m_releaser.join();
}

void BlockingFifo::ReleaseReaders() {
    const auto start = std::chrono::steady_clock::now();
    while (!m_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
            continue;
        }
        // Without a reader this open fails at once; with one it lets the reader go on to read
        // a pair and then the end of the file.
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            constexpr char kPair[] = "q\r\na\r\n";
            [[maybe_unused]] const ssize_t wrote = ::write(fd, kPair, sizeof kPair - 1);
            ::close(fd);
        }
    }
}
