// Opening a data file only when it is a regular file. A FIFO would block the open or the first
// read for good, and a device such as /dev/zero never ends, so neither is ever read.
#pragma once

#include <cstdint>
#include <filesystem>

// What identifies one state of a file's contents cheaply: a write changes one or both.
struct FileStamp {
    std::int64_t size = -1;
    std::int64_t modifiedNs = -1;
    bool operator==(const FileStamp&) const = default;
};

enum class OpenOutcome { Opened, Missing, CannotOpen, NotRegularFile };

struct OpenedFile {
    int fd = -1;  // owned by the caller when outcome is Opened
    OpenOutcome outcome = OpenOutcome::CannotOpen;
    FileStamp stamp;
};

// Opens without blocking, refuses anything but a regular file, then makes the descriptor
// blocking again for ordinary reads and writes. flags are open(2)'s access and creation flags.
OpenedFile OpenRegularFile(const std::filesystem::path& path, int flags);

// The stamp of an open file; a size of -1 when it cannot be read.
FileStamp StampOf(int fd);
