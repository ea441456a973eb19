// The two checkable judging options of the settings menu. Each item shows the state stored in
// the profile when the menu opens and stores the other state when chosen; a running game keeps
// the judging it started with.
#pragma once

#include <filesystem>

#include "platform/command_target.h"

class CJudgingOptionCommands : public CCmdTarget {
  public:
    explicit CJudgingOptionCommands(std::filesystem::path settings);

    // ID_SETTING_ROMAJI and ID_SETTING_LAYOUT and their update handlers.
    bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

  private:
    std::filesystem::path m_settings;
};
