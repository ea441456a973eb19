// The keyboard messages the judging reads, in the window system's own numbering, so that a
// recorded key sequence means the same on every front end.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_KEYUP = 0x0101;
inline constexpr std::uint32_t WM_SYSKEYDOWN = 0x0104;

inline constexpr std::uint32_t VK_BACK = 8;
inline constexpr std::uint32_t VK_TAB = 9;
inline constexpr std::uint32_t VK_RETURN = 13;
inline constexpr std::uint32_t VK_SHIFT = 16;
inline constexpr std::uint32_t VK_CONTROL = 17;
inline constexpr std::uint32_t VK_MENU = 18;
inline constexpr std::uint32_t VK_ESCAPE = 27;
inline constexpr std::uint32_t VK_SPACE = 32;
inline constexpr std::uint32_t VK_INSERT = 45;
inline constexpr std::uint32_t VK_DELETE = 46;
inline constexpr std::uint32_t VK_F6 = 117;
inline constexpr std::uint32_t VK_F10 = 121;

// The character that stands for Enter among the due characters: every answer ends with it, and
// the keyboard model gives it to the Enter key so that the key's counts are found under it.
inline constexpr unsigned char kEnterCharacter = '\n';

// One message as the message loop hands it to the view: its kind and, for key messages,
// the virtual-key code and the character the desktop's keyboard layout gives for the key.
struct KeyMessage {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    // A printable ASCII character with the key's Shift state, or 0 when the key gives none.
    char chLayout = 0;
};
