#include "tests/fuzz/key_for_character.h"

#include "engine/base/key_message.h"
#include "engine/base/key_tables.h"

std::optional<KeyPress> KeyForCharacter(char character) {
    // Every unlisted code gives a space too; the space bar is the one a player uses.
    if (character == ' ') {
        return KeyPress{VK_SPACE, false};
    }
    for (const bool shift : {false, true}) {
        for (std::uint32_t code = 0; code < kKeyTableSize; ++code) {
            if (KeyCharacter(code, shift) == character) {
                return KeyPress{code, shift};
            }
        }
    }
    return std::nullopt;
}
