#include "app/keyboard_option_command.h"

#include <utility>

#include "app/client_area.h"
#include "engine/base/judging_options.h"
#include "res/resource.h"

CKeyboardOptionCommand::CKeyboardOptionCommand(std::filesystem::path settings, CClientArea& client)
    : m_settings(std::move(settings)), m_client(client) {
    m_client.ShowGuide(ReadKeyboardOption(m_settings));
}

bool CKeyboardOptionCommand::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
    if (id != ID_SETTING_KEYBOARD) {
        return false;
    }
    if (pCmdUI != nullptr) {
        pCmdUI->SetCheck(m_client.IsGuideShown());
        return true;
    }
    const bool on = !ReadKeyboardOption(m_settings);
    WriteKeyboardOption(m_settings, on);
    m_client.ShowGuide(on);
    return true;
}
