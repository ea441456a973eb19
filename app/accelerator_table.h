// The main frame's accelerator table: key combinations that become commands once the view has
// judged the key.
#pragma once

#include <Qt>
#include <optional>

#include "engine/base/key_message.h"

// The command of the entry matching a key-down (plain or system) with exactly these Shift, Ctrl
// and Alt states; other modifiers are not looked at.
std::optional<unsigned> FindAccelerator(const KeyMessage& msg, Qt::KeyboardModifiers modifiers);
