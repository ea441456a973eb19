// What the keyboard guide lights: the key that types the next character, and the Shift key it
// needs, both as indices into JisKeyboard(); -1 for none.
#pragma once

struct KeyStroke {
    int key = -1;
    int shift = -1;

    bool operator==(const KeyStroke&) const = default;
};
