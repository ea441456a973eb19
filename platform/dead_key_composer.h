// Dead keys typed the desktop's way, for the option of typing by the layout: a dead key types
// nothing by itself, and the key after it completes it.
//
// Does: hold a dead key's press back (no key message: it is neither a hit nor a miss); give its
// spacing character when Space or the dead key itself follows, as the desktop's compose table
// has them (^ ` ~ from circumflex, grave and tilde both ways, ' and " from acute and diaeresis
// with Space); give nothing when that character is not ASCII, such as the acute accent twice.
// Any other key drops the dead key and is judged as itself: the accented letters a desktop
// would make are no ASCII the game could ask for, and the key says what the player reached for.
// Shift, AltGr and the other modifiers leave a dead key waiting.
// Does not: combine two dead keys (the second replaces the first), or read the layout: the
// keysym of each press says whether it is a dead key.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/key_message.h"

class QKeyEvent;

// What a dead key types with Space after it and pressed twice; NUL where that is not ASCII.
struct DeadKeyCharacters {
    char withSpace = 0;
    char twice = 0;
};

bool IsDeadKeysym(std::uint32_t keysym);
DeadKeyCharacters DeadKeyCharactersOf(std::uint32_t keysym);

class CDeadKeyComposer {
  public:
    // The message the game judges for the press; none while a dead key waits for the next key.
    std::optional<KeyMessage> Translate(const QKeyEvent& event);
    // The character Space would complete now; NUL when no dead key waits.
    char Pending() const {
        return m_pending ? DeadKeyCharactersOf(m_pending->keysym).withSpace : 0;
    }
    // Forgets a waiting dead key, as when the game ends.
    void Reset() { m_pending.reset(); }

  private:
    struct PendingKey {
        std::uint32_t keysym;
        std::uint32_t virtualKey;
    };
    std::optional<PendingKey> m_pending;
};
