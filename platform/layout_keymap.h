// The characters the desktop's keyboard layout gives for each key, read from the window
// system's keymap.
//
// Does: ask the X server for the keysyms of every keycode in the first group, without and with
// Shift, and file the printable ASCII ones under the key's virtual-key code.
// Does not: follow a layout change by itself (the caller asks again), or read any platform but
// X: elsewhere there is no keymap and the caller keeps the JIS characters.
#pragma once

#include <optional>

#include "engine/keyboard/key_legends.h"

std::optional<CKeyLegends::LayoutTable> ReadLayoutKeymap();
