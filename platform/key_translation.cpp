#include "platform/key_translation.h"

#include <QKeyEvent>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

// X keycode (evdev code + 8) and the virtual-key code that a Japanese 106/109 keyboard gives
// for the same physical key. Rows follow the keyboard from the top-left.
// clang-format off
constexpr std::pair<std::uint8_t, std::uint8_t> kKeycodeToVirtualKey[] = {
    // Top row: Esc, Zenkaku/Hankaku (where boards put it and where some report it), the
    // digits, - ^ yen, Backspace.
    {9, 27}, {49, 25}, {93, 25},
    {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'},
    {15, '6'}, {16, '7'}, {17, '8'}, {18, '9'}, {19, '0'},
    {20, 189}, {21, 222}, {132, 220}, {22, 8},

    // Second row: Tab, Q to P, @ [, Enter.
    {23, 9},
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'},
    {29, 'Y'}, {30, 'U'}, {31, 'I'}, {32, 'O'}, {33, 'P'},
    {34, 192}, {35, 219}, {36, 13},

    // Third row: Caps Lock (Eisu), A to L, ; : ].
    {66, 20},
    {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'},
    {43, 'H'}, {44, 'J'}, {45, 'K'}, {46, 'L'},
    {47, 187}, {48, 186}, {51, 221},

    // Fourth row: Shift, Z to M, , . / ro, Shift. The 102nd key of European boards sits where
    // ro does and types the same.
    {50, 16},
    {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
    {59, 188}, {60, 190}, {61, 191}, {97, 226}, {94, 226},
    {62, 16},

    // Bottom row: Ctrl, Windows, Alt, Muhenkan, Space, Henkan, Katakana/Hiragana, Alt,
    // Windows, menu, Ctrl. Boards with separate Katakana and Hiragana keys give the kana code
    // for both.
    {37, 17}, {133, 91}, {64, 18}, {102, 29}, {65, 32}, {100, 28},
    {101, 21}, {98, 21}, {99, 21},
    {108, 18}, {134, 92}, {135, 93}, {105, 17},

    // F1 to F24.
    {67, 112}, {68, 113}, {69, 114}, {70, 115}, {71, 116}, {72, 117},
    {73, 118}, {74, 119}, {75, 120}, {76, 121}, {95, 122}, {96, 123},
    {191, 124}, {192, 125}, {193, 126}, {194, 127}, {195, 128}, {196, 129},
    {197, 130}, {198, 131}, {199, 132}, {200, 133}, {201, 134}, {202, 135},

    // Print Screen, Scroll Lock, Pause; Insert, Home, Page Up, Delete, End, Page Down; the
    // arrows up, left, down, right.
    {107, 44}, {78, 145}, {127, 19},
    {118, 45}, {110, 36}, {112, 33}, {119, 46}, {115, 35}, {117, 34},
    {111, 38}, {113, 37}, {116, 40}, {114, 39},

    // Keypad: Num Lock, / * - + Enter, 0 to 9, the decimal point and the two keypad commas.
    // The digits keep their keypad codes whatever the Num Lock state: the navigation codes
    // Windows gives with Num Lock off are judged the same way.
    {77, 144},
    {106, 111}, {63, 106}, {82, 109}, {86, 107}, {104, 13},
    {90, 96}, {87, 97}, {88, 98}, {89, 99}, {83, 100},
    {84, 101}, {85, 102}, {79, 103}, {80, 104}, {81, 105},
    {91, 110}, {129, 108}, {103, 108},

    // The language keys of Korean boards.
    {130, 21}, {131, 25},
};
// clang-format on

constexpr bool EachKeycodeOnce() {
    for (std::size_t i = 0; i < std::size(kKeycodeToVirtualKey); ++i) {
        for (std::size_t j = i + 1; j < std::size(kKeycodeToVirtualKey); ++j) {
            if (kKeycodeToVirtualKey[i].first == kKeycodeToVirtualKey[j].first) {
                return false;
            }
        }
    }
    return true;
}
static_assert(EachKeycodeOnce(), "a keycode listed twice would silently lose one of its rows");

constexpr std::array<std::uint8_t, 256> BuildLookup() {
    std::array<std::uint8_t, 256> lookup{};
    for (const auto& [keycode, virtualKey] : kKeycodeToVirtualKey) {
        lookup[keycode] = virtualKey;
    }
    return lookup;
}

constexpr std::array<std::uint8_t, 256> kLookup = BuildLookup();

std::uint32_t VirtualKeyOf(const QKeyEvent& event) {
    return VirtualKeyFromX11Keycode(event.nativeScanCode());
}

// The layout's keysym of the key, with the event's modifiers. Caps Lock is left out, as the
// key tables leave it out: only Shift chooses the case of a letter.
char LayoutCharacterOf(const QKeyEvent& event) {
    const std::uint32_t keysym = event.nativeVirtualKey();
    if (keysym < 0x20 || keysym > 0x7E) {
        return 0;
    }
    const auto c = static_cast<char>(keysym);
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    if (c >= 'a' && c <= 'z' && shift) {
        return static_cast<char>(c - 'a' + 'A');
    }
    if (c >= 'A' && c <= 'Z' && !shift) {
        return static_cast<char>(c - 'A' + 'a');
    }
    return c;
}

}  // namespace

std::uint32_t VirtualKeyFromX11Keycode(std::uint32_t keycode) {
    return keycode < kLookup.size() ? kLookup[keycode] : 0;
}

KeyMessage KeyMessageFromEvent(const QKeyEvent& event) {
    const std::uint32_t virtualKey = VirtualKeyOf(event);
    if (event.type() == QEvent::KeyRelease) {
        return {WM_KEYUP, virtualKey};
    }
    // Alt itself counts: on Windows the press of Alt is already a system key.
    const bool systemKey = event.modifiers().testFlag(Qt::AltModifier) || virtualKey == VK_MENU ||
                           virtualKey == VK_F10;
    return {systemKey ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, LayoutCharacterOf(event)};
}
