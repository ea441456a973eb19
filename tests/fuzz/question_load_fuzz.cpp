// Any bytes as q.txt, through the game's load and the editor's: both succeed, every line is
// the one the line rules give, the game's load is the editor's cut at its capacity, and both
// decide the same encoding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/question_file.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/line_model.h"
#include "tests/fuzz/scratch_folder.h"

namespace {

// The loads read in 64 KiB chunks; repeating the input past a few of them puts line ends,
// and CRs split from their LF, on chunk boundaries that a short input never reaches.
std::string FileBytes(FuzzInput& input) {
    const std::size_t atLeast = std::size_t{input.TakeByte()} * 1024;
    const std::string_view pattern = input.TakeRest();
    std::string bytes(pattern);
    while (!pattern.empty() && bytes.size() < atLeast) {
        bytes += pattern;
    }
    return bytes;
}

TextEncoding CheckLoad(const std::filesystem::path& path, std::size_t maxLines,
                       const std::vector<std::string>& expected) {
    const QuestionLoad load = LoadQuestionLines(path, maxLines);
    FUZZ_CHECK(load.status == LoadStatus::Ok);
    const std::size_t count = std::min(maxLines, expected.size());
    FUZZ_CHECK(load.lines.size() == count);
    for (std::size_t i = 0; i < count; ++i) {
        FUZZ_CHECK(load.lines[i].find('\n') == std::string::npos);
        FUZZ_CHECK(load.lines[i] == expected[i]);
    }
    return load.encoding;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::size_t smallLimit = input.TakeByte() % 8;
    const std::string bytes = FileBytes(input);
    const std::filesystem::path path = ScratchFolder() / "q.txt";
    WriteScratchFile(path, bytes);
    std::vector<std::string> expected = ModelLines(bytes);
    // A leading byte-order mark says UTF-8 and is not part of the first line.
    const bool marked = bytes.starts_with(kUtf8ByteOrderMark);
    if (marked) {
        expected.front().erase(0, kUtf8ByteOrderMark.size());
    }
    const TextEncoding game = CheckLoad(path, kGameLineCapacity, expected);
    // Both loads judge the encoding on the same first lines, so the editor shows what a game does.
    FUZZ_CHECK(CheckLoad(path, kUnlimitedLines, expected) == game);
    CheckLoad(path, smallLimit, expected);
    FUZZ_CHECK(!marked || game == TextEncoding::Utf8);
    return 0;
}
