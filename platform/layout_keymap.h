// The characters the desktop's keyboard layout gives for each key, read from the window
// system's keymap.
//
// Does: ask the X server for the keysyms of every keycode in the first group, at its four
// levels (without and with Shift, then with AltGr), and file the printable ASCII ones under
// the key's virtual-key code; a dead key is filed with the character it types when Space
// follows. Marks the right Alt key as AltGr when the layout makes it its third-level Shift.
// Does not: follow a layout change by itself (the caller asks again), or read any platform but
// X: elsewhere there is no keymap and the caller keeps the JIS characters.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/keyboard/key_legends.h"

std::optional<CKeyLegends::LayoutTable> ReadLayoutKeymap();

// The table of a keymap as the X server lists it: perKeycode keysyms for each keycode from
// minKeycode on, in the core protocol's order (the first group's two levels, the second
// group's two, then the first group's third and fourth).
CKeyLegends::LayoutTable LayoutTableOf(std::uint32_t minKeycode, int perKeycode,
                                       std::span<const std::uint32_t> keysyms);
