// The judging of the answer line as the question file spells it, byte by byte.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/answer_judge.h"

class CStrictJudge : public IAnswerJudge {
  public:
    void Begin(std::string_view answer) override;
    bool Type(char c) override;
    bool IsComplete() const override;
    std::string Spelling() const override { return std::string(m_answer); }
    char Due() const override;

  private:
    // The game's line read in place, up to its first NUL: the stored bytes are compared as C
    // strings, so a NUL inside the answer line ends it.
    std::string_view m_answer;
    std::size_t m_nTyped = 0;
};
