#include "platform/layout_keymap.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "platform/key_translation.h"

namespace {

char PrintableOf(xcb_keysym_t keysym) {
    // Latin-1 keysyms equal their character codes.
    return keysym >= 0x21 && keysym <= 0x7E ? static_cast<char>(keysym) : 0;
}

char UpperOf(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : 0;
}

}  // namespace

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
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
    const int perKeycode = reply->keysyms_per_keycode;
    CKeyLegends::LayoutTable table{};
    for (int offset = 0; offset < count; ++offset) {
        const std::uint32_t code =
            VirtualKeyFromX11Keycode(static_cast<std::uint32_t>(setup->min_keycode + offset));
        const xcb_keysym_t* symbols = keysyms + offset * perKeycode;
        KeyCharacters& characters = table[code];
        if (code == 0 || characters.normal != 0) {
            continue;
        }
        characters.normal = PrintableOf(symbols[0]);
        characters.shifted = perKeycode > 1 ? PrintableOf(symbols[1]) : 0;
        // A letter listed once is typed as its capital with Shift.
        if (characters.shifted == 0) {
            characters.shifted = UpperOf(characters.normal);
        }
    }
    return table;
}
