// The checkable judging options of the settings menu: the two judging options and kana input.
// Each item shows the state stored in the profile when the menu opens and stores the other state
// when chosen; a running game keeps the judging it started with.
#pragma once

#include <filesystem>

#include "platform/command_target.h"

class CJudgingOptionCommands : public CCmdTarget {
  public:
    explicit CJudgingOptionCommands(std::filesystem::path settings);

    // ID_SETTING_ROMAJI, ID_SETTING_LAYOUT and ID_SETTING_KANA and their update handlers; the
    // first two are disabled while kana input is on.
    bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

  private:
    std::filesystem::path m_settings;
};
