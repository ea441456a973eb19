#include "platform/dead_key_composer.h"

#include <QKeyEvent>

#include "platform/key_translation.h"

namespace {

constexpr std::uint32_t kFirstDeadKeysym = 0xFE50;
constexpr std::uint32_t kLastDeadKeysym = 0xFE93;
constexpr std::uint32_t kSpaceKeysym = 0x20;

struct DeadKeyRow {
    std::uint32_t keysym;
    DeadKeyCharacters characters;
};

// The spacing characters of the desktop's compose table that are ASCII; the acute accent and the
// diaeresis twice give themselves, which are not.
constexpr DeadKeyRow kDeadKeys[] = {
    {0xFE50, {'`', '`'}},  // dead_grave
    {0xFE51, {'\'', 0}},   // dead_acute
    {0xFE52, {'^', '^'}},  // dead_circumflex
    {0xFE53, {'~', '~'}},  // dead_tilde
    {0xFE57, {'"', 0}},    // dead_diaeresis
};

// Shift_L to Hyper_R, and the ISO level and group shifts and locks.
bool IsModifierKeysym(std::uint32_t keysym) {
    return (keysym >= 0xFFE1 && keysym <= 0xFFEE) || (keysym >= 0xFE01 && keysym <= 0xFE0F);
}

}  // namespace

bool IsDeadKeysym(std::uint32_t keysym) {
    return keysym >= kFirstDeadKeysym && keysym <= kLastDeadKeysym;
}

DeadKeyCharacters DeadKeyCharactersOf(std::uint32_t keysym) {
    for (const DeadKeyRow& row : kDeadKeys) {
        if (row.keysym == keysym) {
            return row.characters;
        }
    }
    return {};
}

std::optional<KeyMessage> CDeadKeyComposer::Translate(const QKeyEvent& event) {
    const KeyMessage message = KeyMessageFromEvent(event);
    const std::uint32_t keysym = event.nativeVirtualKey();
    if (message.message != WM_KEYDOWN || IsModifierKeysym(keysym)) {
        return message;
    }
    const std::optional<PendingKey> pending = m_pending;
    m_pending.reset();
    if (pending && (keysym == kSpaceKeysym || keysym == pending->keysym)) {
        const DeadKeyCharacters characters = DeadKeyCharactersOf(pending->keysym);
        const char c = keysym == kSpaceKeysym ? characters.withSpace : characters.twice;
        // A character no answer holds is dropped: any key message would be judged as the JIS
        // character of its code. The dead key's own code goes with the character, so that the
        // completing Space never reads as Space.
        if (c == 0) {
            return std::nullopt;
        }
        return KeyMessage{WM_KEYDOWN, pending->virtualKey, c};
    }
    if (IsDeadKeysym(keysym)) {
        m_pending = PendingKey{keysym, message.wParam};
        return std::nullopt;
    }
    return message;
}
