#include "tests/engine/support/kana_key_names.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The virtual-key codes of the keys that print no letter or digit.
std::uint32_t CodeOfMark(std::string_view name) {
    static const std::pair<std::string_view, std::uint32_t> marks[] = {
        {"-", 189}, {"^", 222}, {"¥", 220}, {"@", 192}, {"[", 219},  {";", 187},   {":", 186},
        {"]", 221}, {",", 188}, {".", 190}, {"/", 191}, {"ろ", 226}, {"Space", 32}};
    for (const auto& [mark, code] : marks) {
        if (mark == name) {
            return code;
        }
    }
    ADD_FAILURE() << "no key named " << name;
    return 0;
}

}  // namespace

std::vector<PhysicalKeystroke> KanaKeysNamed(std::string_view names) {
    std::vector<PhysicalKeystroke> keys;
    while (!names.empty()) {
        const std::size_t space = names.find(' ');
        std::string_view name = names.substr(0, space);
        names = space == std::string_view::npos ? std::string_view() : names.substr(space + 1);
        PhysicalKeystroke key;
        if (name.size() > 1 && name.front() == '+') {
            key.shift = true;
            name.remove_prefix(1);
        }
        const bool plain = name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') ||
                                                (name[0] >= '0' && name[0] <= '9'));
        key.virtualKey = plain ? static_cast<std::uint32_t>(name[0]) : CodeOfMark(name);
        keys.push_back(key);
    }
    return keys;
}
