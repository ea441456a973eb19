#include "engine/base/question_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/base/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Large enough that a game's thousand lines usually arrive in one read, small enough that a
// game never reads far past its last line.
constexpr std::size_t kReadChunk = 64 * 1024;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// A CR directly before the LF is part of the line end, as text-mode reading has it.
void FinishLine(std::string& line, std::vector<std::string>& lines) {
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    lines.push_back(std::move(line));
    line.clear();
}

}  // namespace

QuestionLoad LoadQuestionLines(const std::filesystem::path& path, std::size_t maxLines) {
    QuestionLoad load;
    const OpenedFile opened = OpenRegularFile(path, O_RDONLY);
    if (opened.outcome != OpenOutcome::Opened) {
        load.status = opened.outcome == OpenOutcome::NotRegularFile ? LoadStatus::NotRegularFile
                                                                    : LoadStatus::CannotOpen;
        load.missing = opened.outcome == OpenOutcome::Missing;
        return load;
    }
    FilePtr file(::fdopen(opened.fd, "rb"));
    if (!file) {
        CloseFile(opened.fd);
        return load;
    }
    load.stamp = opened.stamp;
    std::vector<char> chunk(kReadChunk);
    std::string line;
    bool lineOpen = false;  // bytes of a line without its line end have been seen
    // The finished lines so far, each with the string that holds it.
    std::size_t keptBytes = 0;
    while (load.lines.size() < maxLines) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file.get());
        if (std::ferror(file.get())) {
            load.status = LoadStatus::ReadError;
            load.lines.clear();
            return load;
        }
        if (got == 0) {
            break;
        }
        const char* cursor = chunk.data();
        const char* const end = cursor + got;
        while (cursor < end && load.lines.size() < maxLines) {
            const char* lf = static_cast<const char*>(std::memchr(cursor, '\n', end - cursor));
            const char* const pieceEnd = lf == nullptr ? end : lf;
            const std::size_t lineBytes = line.size() + static_cast<std::size_t>(pieceEnd - cursor);
            if (keptBytes + lineBytes + kLineOverheadBytes > kMaxLoadBytes) {
                load.status = LoadStatus::LoadTooLarge;
                load.lines.clear();
                return load;
            }
            if (lf == nullptr) {
                line.append(cursor, end);
                lineOpen = true;
                break;
            }
            line.append(cursor, lf);
            keptBytes += lineBytes + kLineOverheadBytes;
            FinishLine(line, load.lines);
            lineOpen = false;
            cursor = lf + 1;
        }
    }
    // The last line needs no line end.
    if (lineOpen && load.lines.size() < maxLines) {
        load.lines.push_back(std::move(line));
    }
    load.encoding = TakeEncoding(load.lines);
    load.status = LoadStatus::Ok;
    return load;
}

namespace {

using FileOffset = off_t;
long long ReadAt(int fd, FileOffset offset, char* buffer, std::size_t size) {
    return ::pread(fd, buffer, size, offset);
}
bool SeekEnd(int fd) {
    return ::lseek(fd, 0, SEEK_END) >= 0;
}
bool Truncate(int fd, FileOffset size) {
    return ::ftruncate(fd, size) == 0;
}

struct FileShape {
    bool endsWithLineEnd = true;  // also true for an empty file: no line is left open
    std::size_t lines = 0;        // an unterminated last line included
};

bool ReadShape(int fd, FileOffset size, FileShape& shape) {
    std::vector<char> chunk(kReadChunk);
    FileOffset offset = 0;
    std::size_t lineEnds = 0;
    while (offset < size) {
        const long long got = ReadAt(fd, offset, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        lineEnds += static_cast<std::size_t>(std::count(chunk.data(), chunk.data() + got, '\n'));
        shape.endsWithLineEnd = chunk[static_cast<std::size_t>(got) - 1] == '\n';
        offset += got;
    }
    shape.lines = lineEnds + (shape.endsWithLineEnd ? 0 : 1);
    return true;
}

// The file is as a load or an append last saw it: only its last byte is still unknown.
bool ReadTail(int fd, FileOffset size, std::size_t lines, FileShape& shape) {
    shape.lines = lines;
    if (size == 0) {
        return true;
    }
    char last = 0;
    long long got = 0;
    do {
        got = ReadAt(fd, size - 1, &last, 1);
    } while (got < 0 && errno == EINTR);
    shape.endsWithLineEnd = last == '\n';
    return got == 1;
}

}  // namespace

AppendResult AppendQuestionPair(const std::filesystem::path& path, std::string_view question,
                                std::string_view answer, const KnownShape* known) {
    AppendResult result;
    const OpenedFile opened = OpenRegularFile(path, O_RDWR | O_CREAT);
    if (opened.outcome != OpenOutcome::Opened) {
        return result;
    }
    const int fd = opened.fd;
    result.opened = true;
    FileShape shape;
    const FileOffset oldSize = opened.stamp.size;
    const bool unchanged = known != nullptr && known->stamp == opened.stamp;
    const bool shapeRead =
        unchanged ? ReadTail(fd, oldSize, known->lines, shape) : ReadShape(fd, oldSize, shape);
    if (!shapeRead || !SeekEnd(fd)) {
        CloseFile(fd);
        return result;
    }
    std::string bytes;
    if (!shape.endsWithLineEnd) {
        bytes += "\r\n";
    }
    const bool odd = shape.lines % 2 != 0;
    if (odd) {
        bytes += "\r\n";
    }
    bytes.append(question).append("\r\n").append(answer).append("\r\n");
    if (WriteAll(fd, bytes) && SyncFile(fd)) {
        result.addedLineEnd = !shape.endsWithLineEnd;
        result.addedEmptyLine = odd;
        result.written = true;
        result.shape = {StampOf(fd), shape.lines + (odd ? 1 : 0) + 2};
    } else {
        // Half a pair would swap the roles of every line after it.
        Truncate(fd, oldSize);
    }
    CloseFile(fd);
    return result;
}
