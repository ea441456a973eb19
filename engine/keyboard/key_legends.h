// What each key of JisKeyboard() shows and types: the JIS tables' characters, those the
// desktop's own layout gives, or legends of a key's own such as kana. Finds the stroke that types
// a character, so the guide lights the key of the layout in use.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/keyboard/key_stroke.h"

// The code a layout's table files its right Alt key under, apart from the left one.
inline constexpr std::uint32_t VK_RMENU = 165;

// The printable characters a key gives without and with Shift, then with AltGr (the layout's
// third-level Shift) without and with Shift; NUL for none.
struct KeyCharacters {
    char normal = 0;
    char shifted = 0;
    char altGr = 0;
    char altGrShifted = 0;
    // The levels, in the order above, at which the key is a dead key: it types its character
    // only when Space follows.
    std::array<bool, 4> dead{};
    // The key is the layout's AltGr.
    bool bAltGr = false;
};

// What a key shows: its name, and the Shift character printed beside it; empty for none.
struct KeyLegend {
    std::string label;
    std::string shiftedMark;
};

// The key with the Shift of the other hand when the stroke needs Shift, as touch typing has it.
KeyStroke StrokeOfKey(int key, bool shift);

class CKeyLegends {
  public:
    // The characters a layout gives, indexed by virtual-key code.
    using LayoutTable = std::array<KeyCharacters, 256>;

    // The JIS keyboard's printed characters.
    CKeyLegends();
    // A key the layout gives no printable character keeps its JIS name and types nothing.
    explicit CKeyLegends(const LayoutTable& layout);
    // Legends that type no ASCII character: only Enter has a stroke.
    explicit CKeyLegends(const std::vector<KeyLegend>& legends);

    const std::string& Label(int key) const {
        return m_legends[static_cast<std::size_t>(key)].label;
    }
    // The character the key types with Shift, when the label does not already show it.
    const std::string& ShiftedMark(int key) const {
        return m_legends[static_cast<std::size_t>(key)].shiftedMark;
    }
    // The stroke that types the character; NUL is Enter, which completes a line. A key that
    // types it at once is preferred to one that needs AltGr, and both to a dead key.
    KeyStroke StrokeFor(char c) const;

  private:
    std::vector<KeyCharacters> m_characters;
    std::vector<KeyLegend> m_legends;
    // The key lit with a third-level character; -1 where the keyboard has none to light.
    int m_nAltGrKey = -1;
};
