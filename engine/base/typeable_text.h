// Which characters a player can type: every key table entry is the space or one of the 94
// other printable ASCII characters, and each of those is some key's, with or without Shift.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

constexpr bool IsTypeableCharacter(char32_t c) {
    return c >= 0x20 && c <= 0x7E;
}

// The offset of the first byte that no key types, or npos. Only the part before a NUL counts,
// since the judging compares the answer as a C string and never reaches past it.
inline std::size_t FindUntypeableByte(std::string_view answer) {
    answer = answer.substr(0, answer.find('\0'));
    const auto found = std::find_if(answer.begin(), answer.end(), [](char c) {
        return !IsTypeableCharacter(static_cast<unsigned char>(c));
    });
    return found == answer.end() ? std::string_view::npos
                                 : static_cast<std::size_t>(found - answer.begin());
}
