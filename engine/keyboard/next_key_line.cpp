#include "engine/keyboard/next_key_line.h"

#include "engine/keyboard/keyboard_model.h"

namespace {

std::string_view FingerOf(int key) {
    return FingerName(JisKeyboard()[static_cast<std::size_t>(key)].finger);
}

}  // namespace

std::string NextKeyLine(const KeyStroke& stroke, const CKeyLegends& legends) {
    if (stroke.key < 0) {
        return {};
    }
    std::string keys;
    std::string fingers;
    if (stroke.shift >= 0) {
        keys = "Shift + ";
        fingers.append(FingerOf(stroke.shift)).append(" + ");
    }
    // No finger is taught for the Alt keys, yet AltGr is the right thumb's, as Space is.
    if (stroke.altGr >= 0) {
        keys += legends.Label(stroke.altGr) + " + ";
        fingers.append(FingerName(Finger::Thumb)).append(" + ");
    }
    keys += legends.Label(stroke.key);
    fingers.append(FingerOf(stroke.key));
    return "次のキー: " + keys + " (" + fingers + ")";
}
