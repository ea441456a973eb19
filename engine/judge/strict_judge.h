// The judging of the answer line as the question file spells it, byte by byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/judge/answer_judge.h"

class CStrictJudge : public IAnswerJudge {
  public:
    // layout: the keys type what the desktop's layout prints on them.
    explicit CStrictJudge(bool layout = false) : m_bLayout(layout) {}

    void Begin(std::string_view answer) override;
    char CharacterOf(const KeyMessage& msg, bool shiftDown) const override;
    bool Type(char c) override;
    bool IsComplete() const override;
    const std::string& Typed() const override { return m_strTyped; }
    std::string Spelling() const override { return std::string(m_answer); }
    char Due() const override;
    bool TypesLayoutCharacters() const override { return m_bLayout; }

  private:
    bool m_bLayout;
    // The game's line read in place, up to its first NUL: the stored bytes are compared as C
    // strings, so a NUL inside the answer line ends it.
    std::string_view m_answer;
    std::string m_strTyped;
};
