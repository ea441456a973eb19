#include "engine/keyboard/key_legends.h"

#include "engine/key_message.h"
#include "engine/keyboard/keyboard_model.h"

namespace {

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

char Upper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// A letter key shows its capital, as its cap is printed; other keys show what they type.
std::string LabelFor(const KeyCap& key, const KeyCharacters& characters) {
    if (characters.normal <= ' ') {
        return key.label;
    }
    return std::string(1, Upper(characters.normal));
}

std::string ShiftedMarkFor(const KeyCharacters& characters) {
    if (characters.shifted <= ' ' || characters.shifted == Upper(characters.normal)) {
        return {};
    }
    return std::string(1, characters.shifted);
}

}  // namespace

CKeyLegends::CKeyLegends() {
    for (const KeyCap& key : JisKeyboard()) {
        const KeyCharacters characters{key.normal, key.shifted};
        m_characters.push_back(characters);
        m_legends.push_back({key.label, ShiftedMarkFor(characters)});
    }
}

CKeyLegends::CKeyLegends(const LayoutTable& layout) {
    for (const KeyCap& key : JisKeyboard()) {
        KeyCharacters characters = layout[key.code];
        // Enter and Space give no printable character, yet they type the line's end and a
        // blank on every layout.
        if (key.code == VK_RETURN || key.code == VK_SPACE) {
            characters = {key.normal, key.shifted};
        }
        m_characters.push_back(characters);
        m_legends.push_back({LabelFor(key, characters), ShiftedMarkFor(characters)});
    }
}

CKeyLegends::CKeyLegends(const std::vector<KeyLegend>& legends)
    : m_characters(legends.size()), m_legends(legends) {}

KeyStroke StrokeOfKey(int key, bool shift) {
    if (!shift) {
        return {key, -1};
    }
    const bool left = IsLeftHand(JisKeyboard()[static_cast<std::size_t>(key)].finger);
    return {key, left ? RightShiftKey() : LeftShiftKey()};
}

KeyStroke CKeyLegends::StrokeFor(char c) const {
    if (c == 0) {
        return {KeyOfCode(VK_RETURN), -1};
    }
    // Scanned from the bottom row up, so that the backslash both the yen and the ro key type is
    // shown on ro, the key whose cap prints it.
    for (int key = static_cast<int>(m_characters.size()) - 1; key >= 0; --key) {
        const KeyCharacters& characters = m_characters[static_cast<std::size_t>(key)];
        if (characters.normal == c || characters.shifted == c) {
            return StrokeOfKey(key, characters.normal != c);
        }
    }
    return {};
}
