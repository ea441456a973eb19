// Turns Qt key presses into the key messages the game judges.
//
// Does: give the virtual-key code that a Japanese 106/109 keyboard gives for the physical key,
// from the native scan code (the X keycode), so the desktop's layout does not matter. Marks Alt
// combinations, Alt itself and F10 as system keys; an auto-repeated press is an ordinary
// key-down. Beside the code, give the printable ASCII character that the desktop's own layout
// gives for the key with its Shift state (the keysym on X), for the option of typing by the
// layout.
// Does not: look at the text or the Qt key of the event, or follow the Num Lock state (the
// keypad's digits and its navigation codes are judged alike; their keysyms are no ASCII).
#pragma once

#include <cstdint>

#include "engine/base/key_message.h"

class QKeyEvent;

// The virtual-key code for an X keycode (evdev code + 8); keys without a code give 0.
std::uint32_t VirtualKeyFromX11Keycode(std::uint32_t keycode);

// WM_KEYDOWN or WM_SYSKEYDOWN with the key's virtual-key code; a release gives WM_KEYUP, so
// that a release handed in by mistake is never judged as a press.
KeyMessage KeyMessageFromEvent(const QKeyEvent& event);
