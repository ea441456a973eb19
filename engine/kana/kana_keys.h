// The JIS kana keyboard: the kana each physical key types, without and with Shift, and the
// keystrokes that type a kana. Keys are named by the virtual-key code of the key tables, which
// comes from the key's position and never from the desktop's layout.
#pragma once

#include <cstdint>
#include <span>

// One key-down of kana input as a byte: a kana key with its Shift state, from kFirstKanaKeystroke
// up, or kOtherKeystroke for any other key. One byte a keystroke fits the judge's seam and the
// game's fixed key counts; the character a key types cannot serve, since the yen and ro keys
// type the same one.
inline constexpr char kFirstKanaKeystroke = 0x20;
inline constexpr char kOtherKeystroke = 0x1F;
inline constexpr int kKanaKeyCount = 48;

inline constexpr char32_t kVoicedMark = U'゛';
inline constexpr char32_t kSemiVoicedMark = U'゜';

struct KanaKey {
    std::uint8_t virtualKey;
    char32_t kana;
    // 0 where Shift types nothing of its own.
    char32_t shiftKana;
};

// The keys from the top-left, row by row.
std::span<const KanaKey> KanaKeyTable();

char KanaKeystroke(std::uint32_t virtualKey, bool shift);

struct PhysicalKeystroke {
    // 0 for kOtherKeystroke.
    std::uint32_t virtualKey = 0;
    bool shift = false;
};
PhysicalKeystroke PhysicalKeyOf(char keystroke);

// The kana a keystroke types by itself; 0 for Shift on a key without a Shift kana and for
// other keys.
char32_t KanaOfKeystroke(char keystroke);

// A kana is one keystroke, or its base kana's and the mark's for a voiced or semi-voiced kana.
struct KanaStrokes {
    char first = 0;
    // 0 for a kana of one keystroke.
    char second = 0;
};
// Nothing (first is 0) for a character that no key types.
KanaStrokes StrokesOfKana(char32_t kana);
