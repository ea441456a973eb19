// The question file: lines of bytes in file order, never converted. A line ends at LF; a CR
// directly before the LF belongs to the line end; the last line needs no line end.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/regular_file.h"
#include "engine/base/text_encoding.h"

inline constexpr std::size_t kGameLineCapacity = 1000;
inline constexpr std::size_t kUnlimitedLines = std::numeric_limits<std::size_t>::max();
// No one types questions of more bytes than this; refusing a load of more keeps a huge file
// without line ends (a sparse or corrupt one), or many long lines, from taking all memory. The
// lines of one load count together, each with the string that holds it.
inline constexpr std::size_t kMaxLoadBytes = std::size_t{128} << 20;
inline constexpr std::size_t kLineOverheadBytes = sizeof(std::string);

// LoadTooLarge: the lines read, or one of them alone, need more than kMaxLoadBytes; no line is
// kept.
// NotRegularFile: a folder, FIFO, device or anything else that is not a regular file; nothing is
// read from it.
enum class LoadStatus { Ok, CannotOpen, ReadError, LoadTooLarge, NotRegularFile };

struct QuestionLoad {
    LoadStatus status = LoadStatus::CannotOpen;
    bool missing = false;  // CannotOpen because there is no such file
    std::vector<std::string> lines;
    // Decided from the lines read; a byte-order mark is not part of the first line.
    TextEncoding encoding = TextEncoding::Cp932;
    FileStamp stamp;  // the file as it was opened
};

// Reads at most maxLines lines and nothing of the file beyond them. A read error anywhere
// before that fails the whole load and keeps no line.
QuestionLoad LoadQuestionLines(const std::filesystem::path& path, std::size_t maxLines);

// What a load or an append saw of the whole file, so that the next append need not read it
// again: its stamp then and its number of lines, an unterminated last line included.
struct KnownShape {
    FileStamp stamp;
    std::size_t lines = 0;
};

// What an append wrote before the pair, so that a caller listing the file can mirror it.
struct AppendResult {
    bool opened = false;          // false: nothing was written
    bool addedLineEnd = false;    // the last line had no line end and got one
    bool addedEmptyLine = false;  // the file held an odd number of lines: an empty answer line
    bool written = false;         // everything reached the file; false after a write error
    KnownShape shape;             // the file after a written append
};

// Appends question and answer as two CR LF lines, creating the file when missing and never
// truncating it; anything but a regular file is not opened. Before the pair it mends the
// pairing: a line end after an unterminated last line, then an empty line when the line count
// is odd, so the new pair starts on an even line. When known matches the file's stamp, the
// line count is taken from it and only the last byte is read; otherwise the whole file is.
// A write that fails part-way is cut back to the file's old size.
AppendResult AppendQuestionPair(const std::filesystem::path& path, std::string_view question,
                                std::string_view answer, const KnownShape* known = nullptr);
