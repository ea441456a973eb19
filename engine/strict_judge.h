// The judging of the answer line as the question file spells it, byte by byte.
#pragma once

#include "engine/answer_judge.h"

class CStrictJudge : public IAnswerJudge {
  public:
    void Begin(const std::string& answer) override;
    bool Type(char c) override;
    bool IsComplete() const override;
    std::string Spelling() const override { return m_strAnswer; }

  private:
    std::string m_strAnswer;
    std::string m_strTyped;
};
