// The checkable item that shows the keyboard guide. The stored state is read at start-up and
// again when the item is chosen, which stores the other state and shows or hides the guide at
// once, also mid-game.
#pragma once

#include <filesystem>

#include "platform/command_target.h"

class CClientArea;

class CKeyboardOptionCommand : public CCmdTarget {
  public:
    // The client area outlives the command.
    CKeyboardOptionCommand(std::filesystem::path settings, CClientArea& client);

    // ID_SETTING_KEYBOARD and its update handler.
    bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

  private:
    std::filesystem::path m_settings;
    CClientArea& m_client;
};
