#include "engine/class/assignment_file_name.h"

#include <filesystem>
#include <set>

#include "engine/base/text_encoding.h"

namespace {

constexpr char kUnnamed[] = "課題";

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

void TrimSpaces(std::string& name) {
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        name.clear();
        return;
    }
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string SafeName(const std::string& lesson) {
    std::string name;
    // Bytes that are not UTF-8 are dropped, so that the name can be shown.
    for (char32_t c : DecodeUtf8(lesson)) {
        AppendUtf8(name, c == '/' || c == '\\' || IsControl(c) ? U'_' : c);
    }
    TrimSpaces(name);
    // A hidden file is never listed, and "." and ".." name folders.
    for (char& c : name) {
        if (c != '.') {
            break;
        }
        c = '_';
    }
    name = std::string(WholeCharacterPrefix(name, TextEncoding::Utf8, kMaxAssignmentFileBytes));
    TrimSpaces(name);
    return name.empty() ? kUnnamed : name;
}

std::string Numbered(const std::string& name, int number) {
    const std::filesystem::path path(name);
    const std::string extension = path.has_stem() ? path.extension().string() : "";
    return name.substr(0, name.size() - extension.size()) + " (" + std::to_string(number) + ")" +
           extension;
}

}  // namespace

std::vector<std::string> AssignmentFileNames(const std::vector<std::string>& lessons) {
    std::vector<std::string> names(lessons.size());
    std::set<std::string> taken;
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        if (SafeName(lessons[i]) == lessons[i] && taken.insert(lessons[i]).second) {
            names[i] = lessons[i];
        }
    }
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        if (!names[i].empty()) {
            continue;
        }
        const std::string safe = SafeName(lessons[i]);
        std::string name = safe;
        for (int number = 2; !taken.insert(name).second; ++number) {
            name = Numbered(safe, number);
        }
        names[i] = name;
    }
    return names;
}
