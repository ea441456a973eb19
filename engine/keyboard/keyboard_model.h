// The keys of a Japanese 106/109 keyboard, for every window that draws one: where each sits, in
// key widths, the virtual-key code it sends, the characters the game's key tables give for it
// without and with Shift, and the finger that types it in touch typing.
#pragma once

#include <cstdint>
#include <span>

#include "engine/keyboard/finger.h"

struct KeyCap {
    const char* label;
    double x;
    double y;
    double width;
    double height;
    // NUL when the key types nothing of its own at that Shift state.
    char normal;
    char shifted;
    std::uint8_t code;
    Finger finger;
};

inline constexpr double kKeyboardWidth = 15.0;
inline constexpr double kKeyboardHeight = 5.0;

std::span<const KeyCap> JisKeyboard();

// A key's place in pixels, for a painter that draws a key width as keyPixels with gap pixels
// between neighbours and margin pixels round the keyboard.
struct KeyBox {
    int left;
    int top;
    int width;
    int height;
};

KeyBox KeyBoxOf(int key, int keyPixels, int margin, int gap);

// The index in JisKeyboard() of the first key that sends the code, or -1.
int KeyOfCode(std::uint32_t code);
// The two Shift keys send the same code, so they are told apart by side.
int LeftShiftKey();
int RightShiftKey();
// The right Alt key, which a layout may make its AltGr.
int RightAltKey();
// The keys that carry a bump for the index fingers' home position.
bool HasHomeBump(const KeyCap& key);
