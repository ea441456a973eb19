#include "engine/strict_judge.h"

void CStrictJudge::Begin(std::string_view answer) {
    m_answer = answer.substr(0, answer.find('\0'));
    m_nTyped = 0;
}

// The typed text is always the line's beginning, so with one more character it still is
// exactly when that character is the line's next byte. No key gives a NUL.
bool CStrictJudge::Type(char c) {
    if (m_nTyped < m_answer.size() && m_answer[m_nTyped] == c) {
        ++m_nTyped;
        return true;
    }
    return false;
}

bool CStrictJudge::IsComplete() const {
    return m_nTyped == m_answer.size();
}

char CStrictJudge::Due() const {
    return m_nTyped < m_answer.size() ? m_answer[m_nTyped] : '\0';
}
