#include "engine/kana/kana_pairs.h"

#include "engine/kana/kana_line.h"

void CKanaPairs::Reset(std::size_t count) {
    m_states.assign(count, State::Unread);
}

bool CKanaPairs::Reads(std::size_t i, std::string_view answer) {
    if (m_states[i] == State::Unread) {
        m_states[i] = ReadKanaLine(answer) ? State::Reads : State::Refused;
    }
    return m_states[i] == State::Reads;
}

void CKanaPairs::DropRefused(std::vector<std::int32_t>& pairs,
                             const std::vector<std::string>& lines) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (Reads(i, lines[static_cast<std::size_t>(pairs[i]) * 2 + 1])) {
            pairs[kept++] = pairs[i];
        }
    }
    pairs.resize(kept);
    m_states.assign(kept, State::Reads);
}

void CKanaPairs::Release() {
    std::vector<State>().swap(m_states);
}
