#include "engine/keyboard/key_legends.h"

#include "engine/base/key_message.h"
#include "engine/keyboard/keyboard_model.h"

namespace {

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

char Upper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// A letter key shows its capital, as its cap is printed; other keys show what they type. A key
// whose own character is no ASCII, such as a German ß, is named by its Shift character.
std::string LabelFor(const KeyCap& key, const KeyCharacters& characters) {
    const char shown = characters.normal > ' ' ? characters.normal : characters.shifted;
    if (shown <= ' ') {
        return key.label;
    }
    return std::string(1, Upper(shown));
}

std::array<char, 4> LevelsOf(const KeyCharacters& characters) {
    return {characters.normal, characters.shifted, characters.altGr, characters.altGrShifted};
}

// The passes of a search, best first: the key alone or with Shift, then with AltGr, then the
// same two as dead keys, which need Space after them.
constexpr int kPasses = 4;

int PassOf(const KeyCharacters& characters, std::size_t level) {
    return (characters.dead[level] ? 2 : 0) + (level < 2 ? 0 : 1);
}

std::string ShiftedMarkFor(const KeyCharacters& characters) {
    if (characters.normal <= ' ' || characters.shifted <= ' ' ||
        characters.shifted == Upper(characters.normal)) {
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
    // The keyboard's only key that may stand for AltGr is its right Alt; a layout that puts its
    // third-level Shift elsewhere has its characters lit on their key alone.
    if (layout[VK_RMENU].bAltGr) {
        m_nAltGrKey = RightAltKey();
    }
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
    if (m_nAltGrKey >= 0) {
        m_legends[static_cast<std::size_t>(m_nAltGrKey)].label = "AltGr";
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
    for (int pass = 0; pass < kPasses; ++pass) {
        // Scanned from the bottom row up, so that the backslash both the yen and the ro key
        // type is shown on ro, the key whose cap prints it.
        for (int key = static_cast<int>(m_characters.size()) - 1; key >= 0; --key) {
            const KeyCharacters& characters = m_characters[static_cast<std::size_t>(key)];
            const std::array<char, 4> levels = LevelsOf(characters);
            for (std::size_t level = 0; level < levels.size(); ++level) {
                if (levels[level] != c || PassOf(characters, level) != pass) {
                    continue;
                }
                KeyStroke stroke = StrokeOfKey(key, level % 2 == 1);
                if (level >= 2) {
                    stroke.altGr = m_nAltGrKey;
                }
                return stroke;
            }
        }
    }
    return {};
}
