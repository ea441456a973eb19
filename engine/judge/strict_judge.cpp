#include "engine/judge/strict_judge.h"

#include "engine/judge/typed_character.h"

void CStrictJudge::Begin(std::string_view answer) {
    m_answer = answer.substr(0, answer.find('\0'));
    m_strTyped.clear();
}

char CStrictJudge::CharacterOf(const KeyMessage& msg, bool shiftDown) const {
    return TypedCharacter(msg, shiftDown, m_bLayout);
}

// The typed text is always the line's beginning, so with one more character it still is
// exactly when that character is the line's next byte. No key gives a NUL.
bool CStrictJudge::Type(char c) {
    if (m_strTyped.size() < m_answer.size() && m_answer[m_strTyped.size()] == c) {
        m_strTyped.push_back(c);
        return true;
    }
    return false;
}

bool CStrictJudge::IsComplete() const {
    return m_strTyped.size() == m_answer.size();
}

char CStrictJudge::Due() const {
    return m_strTyped.size() < m_answer.size() ? m_answer[m_strTyped.size()] : '\0';
}
