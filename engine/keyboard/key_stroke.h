// What the keyboard guide lights: the key that types the next character, the Shift key and the
// AltGr key it needs, all as indices into JisKeyboard(); -1 for none.
#pragma once

struct KeyStroke {
    int key = -1;
    int shift = -1;
    int altGr = -1;

    bool operator==(const KeyStroke&) const = default;
};
