// The keys of a Japanese 106/109 keyboard as the heat map draws them: where each sits, in key
// widths, and the characters the game's key tables give for it without and with Shift.
#pragma once

#include <span>

struct KeyCap {
    const char* label;
    double x;
    double y;
    double width;
    double height;
    // NUL when the key types nothing of its own at that Shift state.
    char normal;
    char shifted;
};

inline constexpr double kKeyboardWidth = 15.0;
inline constexpr double kKeyboardHeight = 5.0;

std::span<const KeyCap> JisKeyboard();
