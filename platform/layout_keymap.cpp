#include "platform/layout_keymap.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <array>
#include <cstdlib>
#include <memory>

#include "platform/dead_key_composer.h"
#include "platform/key_translation.h"

namespace {

constexpr std::uint32_t kLevel3ShiftKeysym = 0xFE03;
// Evdev's right Alt; the virtual-key code alone does not tell the two Alt keys apart.
constexpr std::uint32_t kRightAltKeycode = 108;
// Where the core protocol lists the first group's four levels among a keycode's keysyms.
constexpr std::array<int, 4> kLevelIndices = {0, 1, 4, 5};

char UpperOf(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : 0;
}

// The character a level types and whether it is a dead key's; NUL for none.
char CharacterOf(xcb_keysym_t keysym, bool& dead) {
    dead = IsDeadKeysym(keysym);
    if (dead) {
        return DeadKeyCharactersOf(keysym).withSpace;
    }
    // Latin-1 keysyms equal their character codes.
    return keysym >= 0x21 && keysym <= 0x7E ? static_cast<char>(keysym) : 0;
}

void FillLevels(KeyCharacters& characters, std::span<const std::uint32_t> symbols) {
    const std::array<char*, 4> levels = {&characters.normal, &characters.shifted, &characters.altGr,
                                         &characters.altGrShifted};
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const auto index = static_cast<std::size_t>(kLevelIndices[level]);
        bool dead = false;
        *levels[level] = index < symbols.size() ? CharacterOf(symbols[index], dead) : 0;
        characters.dead[level] = dead && *levels[level] != 0;
    }
    // A letter listed once is typed as its capital with Shift.
    if (characters.shifted == 0) {
        characters.shifted = UpperOf(characters.normal);
    }
}

}  // namespace

CKeyLegends::LayoutTable LayoutTableOf(std::uint32_t minKeycode, int perKeycode,
                                       std::span<const std::uint32_t> keysyms) {
    CKeyLegends::LayoutTable table{};
    if (perKeycode <= 0) {
        return table;
    }
    const auto width = static_cast<std::size_t>(perKeycode);
    for (std::size_t offset = 0; offset + width <= keysyms.size(); offset += width) {
        const std::uint32_t keycode = minKeycode + static_cast<std::uint32_t>(offset / width);
        const std::span<const std::uint32_t> symbols = keysyms.subspan(offset, width);
        if (keycode == kRightAltKeycode && symbols[0] == kLevel3ShiftKeysym) {
            table[VK_RMENU].bAltGr = true;
        }
        const std::uint32_t code = VirtualKeyFromX11Keycode(keycode);
        KeyCharacters& characters = table[code];
        if (code == 0 || characters.normal != 0) {
            continue;
        }
        FillLevels(characters, symbols);
    }
    return table;
}

std::optional<CKeyLegends::LayoutTable> ReadLayoutKeymap() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    if (x11 == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_keyboard_mapping_reply(connection,
                                       xcb_get_keyboard_mapping(connection, setup->min_keycode,
                                                                static_cast<std::uint8_t>(count)),
                                       nullptr),
        &std::free);
    if (!reply || reply->keysyms_per_keycode == 0) {
        return std::nullopt;
    }
    const std::span<const std::uint32_t> keysyms(
        xcb_get_keyboard_mapping_keysyms(reply.get()),
        static_cast<std::size_t>(xcb_get_keyboard_mapping_keysyms_length(reply.get())));
    return LayoutTableOf(setup->min_keycode, reply->keysyms_per_keycode, keysyms);
}
