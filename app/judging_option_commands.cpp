#include "app/judging_option_commands.h"

#include <utility>

#include "engine/base/judging_options.h"
#include "res/resource.h"

CJudgingOptionCommands::CJudgingOptionCommands(std::filesystem::path settings)
    : m_settings(std::move(settings)) {}

bool CJudgingOptionCommands::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
    if (id != ID_SETTING_ROMAJI && id != ID_SETTING_LAYOUT && id != ID_SETTING_KANA) {
        return false;
    }
    const JudgingOptions options = ReadJudgingOptions(m_settings);
    if (id == ID_SETTING_KANA) {
        if (pCmdUI != nullptr) {
            pCmdUI->SetCheck(options.bKana);
        } else {
            WriteKanaOption(m_settings, !options.bKana);
        }
        return true;
    }
    const bool on = id == ID_SETTING_ROMAJI ? options.mode == JudgingMode::Romaji : options.bLayout;
    if (pCmdUI != nullptr) {
        pCmdUI->SetCheck(on);
        // Kana input judges neither spellings nor the layout's characters; the stored values
        // come back into force when it is turned off.
        pCmdUI->Enable(!options.bKana);
    } else if (id == ID_SETTING_ROMAJI) {
        WriteRomajiOption(m_settings, !on);
    } else {
        WriteLayoutOption(m_settings, !on);
    }
    return true;
}
