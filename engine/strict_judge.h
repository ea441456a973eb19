// The judging of the answer line as the question file spells it, byte by byte.
#pragma once

#include <cstddef>

#include "engine/answer_judge.h"

class CStrictJudge : public IAnswerJudge {
  public:
    void Begin(const std::string& answer) override;
    bool Type(char c) override;
    bool IsComplete() const override;
    std::string Spelling() const override { return m_strAnswer; }

  private:
    std::string m_strAnswer;
    // The stored bytes are compared as C strings: a NUL inside the answer line ends it.
    std::size_t m_nLength = 0;
    std::size_t m_nTyped = 0;
};
