// What a key types when the judging is of characters: the character the desktop's layout gives
// the key, when it is asked for and is one the tables could give, or else the JIS tables'.
#pragma once

#include "engine/base/key_message.h"

char TypedCharacter(const KeyMessage& msg, bool shiftDown, bool layout);
