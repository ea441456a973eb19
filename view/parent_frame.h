// What the game view needs from the frame window that hosts it.
#pragma once

#include <Qt>

#include "engine/base/key_message.h"

class IParentFrame {
  public:
    virtual ~IParentFrame() = default;

    // Routes the command as the menu would; a command whose update handler disables it is not
    // executed. Returns when it has been handled.
    virtual void SendCommand(unsigned id) = 0;

    // The frame's turn at a key message after the view has judged it: its accelerator table.
    // Returns true when the key became a command.
    virtual bool PreTranslateMessage(const KeyMessage& msg, Qt::KeyboardModifiers modifiers) = 0;
};
