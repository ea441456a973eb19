// The key a player presses for a character of an answer line on a JIS keyboard, found in the
// game's own key tables, for drivers that play a game right.
#pragma once

#include <cstdint>
#include <optional>

struct KeyPress {
    std::uint32_t code;
    bool shift;
};

// None for a character that no key gives (Japanese text, a tab, a NUL).
std::optional<KeyPress> KeyForCharacter(char character);
