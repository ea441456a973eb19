/*
 * Prefers the layout's character if wanted and printable ASCII, falling back to the JIS tables.
 */
#include "engine/judge/typed_character.h"

#include "engine/base/key_tables.h"

char TypedCharacter(const KeyMessage& msg, bool shiftDown, bool layout) {
    if (layout && msg.chLayout >= ' ' && msg.chLayout <= '~') {
        return msg.chLayout;
    }
    return KeyCharacter(msg.wParam, shiftDown);
}
