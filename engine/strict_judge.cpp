#include "engine/strict_judge.h"

#include <cstring>

void CStrictJudge::Begin(const std::string& answer) {
    m_strAnswer = answer;
    m_nLength = std::strlen(m_strAnswer.c_str());
    m_nTyped = 0;
}

// The typed text is always the line's beginning, so with one more character it still is
// exactly when that character is the line's next byte. No key gives a NUL.
bool CStrictJudge::Type(char c) {
    if (m_nTyped < m_nLength && m_strAnswer[m_nTyped] == c) {
        ++m_nTyped;
        return true;
    }
    return false;
}

bool CStrictJudge::IsComplete() const {
    return m_nTyped == m_nLength;
}
