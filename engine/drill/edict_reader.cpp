#include "engine/drill/edict_reader.h"

#include "engine/drill/euc_jp.h"

namespace {

// A field of its own: "(P)" also occurs inside glosses, such as "phosphorus (P)".
constexpr std::string_view kCommonMark = "/(P)/";

// The entry of one line, or false when the line has no headword before its glosses.
bool ReadEntry(std::string_view line, EdictEntry& entry, std::size_t& undecodable) {
    const std::size_t glosses = line.find(" /");
    if (glosses == std::string_view::npos || glosses == 0) {
        return false;
    }
    std::string_view written = line.substr(0, glosses);
    std::string_view reading = written;
    const std::size_t open = written.find(" [");
    if (open != std::string_view::npos) {
        if (written.back() != ']') {
            return false;
        }
        reading = written.substr(open + 2, written.size() - open - 3);
        written = written.substr(0, open);
    }
    if (written.empty() || reading.empty()) {
        return false;
    }
    if (DecodeEucJp(written, entry.written) + DecodeEucJp(reading, entry.reading) != 0) {
        ++undecodable;
        return false;
    }
    return true;
}

}  // namespace

EdictCommonWords ReadEdictCommonWords(std::string_view bytes) {
    EdictCommonWords common;
    // Only one line in a thousand or so is common: finding the marks first spares splitting
    // every line.
    std::size_t from = 0;
    while (true) {
        const std::size_t mark = bytes.find(kCommonMark, from);
        if (mark == std::string_view::npos) {
            break;
        }
        const std::size_t newline = bytes.rfind('\n', mark);
        const std::size_t begin = newline == std::string_view::npos ? 0 : newline + 1;
        std::size_t end = bytes.find('\n', mark);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        EdictEntry entry;
        if (ReadEntry(bytes.substr(begin, end - begin), entry, common.undecodable)) {
            common.entries.push_back(std::move(entry));
        }
        from = end;
    }
    return common;
}
