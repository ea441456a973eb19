#include "engine/strict_judge.h"

#include <cstring>

void CStrictJudge::Begin(const std::string& answer) {
    m_strAnswer = answer;
    m_strTyped.clear();
}

// The stored bytes are compared as C strings: a NUL inside the answer line ends it.
bool CStrictJudge::Type(char c) {
    m_strTyped.push_back(c);
    if (std::strncmp(m_strAnswer.c_str(), m_strTyped.c_str(), m_strTyped.size()) != 0) {
        m_strTyped.pop_back();
        return false;
    }
    return true;
}

bool CStrictJudge::IsComplete() const {
    const char* const answer = m_strAnswer.c_str();
    return std::strncmp(answer, m_strTyped.c_str(), std::strlen(answer)) == 0;
}
