// What each key of JisKeyboard() shows and types: the JIS tables' characters, or those the
// desktop's own layout gives. Finds the stroke that types a character, so the guide lights the
// key of the layout in use.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/keyboard/key_stroke.h"

// The printable characters a key gives without and with Shift; NUL for none.
struct KeyCharacters {
    char normal = 0;
    char shifted = 0;
};

class CKeyLegends {
  public:
    // The characters a layout gives, indexed by virtual-key code.
    using LayoutTable = std::array<KeyCharacters, 256>;

    // The JIS keyboard's printed characters.
    CKeyLegends();
    // A key the layout gives no printable character keeps its JIS name and types nothing.
    explicit CKeyLegends(const LayoutTable& layout);

    const std::string& Label(int key) const { return m_labels[static_cast<std::size_t>(key)]; }
    // The character the key types with Shift, when the label does not already show it.
    char ShiftedMark(int key) const;
    // The stroke that types the character; NUL is Enter, which completes a line.
    KeyStroke StrokeFor(char c) const;

  private:
    std::vector<KeyCharacters> m_characters;
    std::vector<std::string> m_labels;
};
