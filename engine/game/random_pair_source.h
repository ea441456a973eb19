// The pairs of the question file at random, the same number of questions every game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game/question_source.h"

// The pair numbers whose answers can be typed. Only complete pairs count: an unpaired last line
// has no answer to type.
std::vector<std::int32_t> TypeablePairs(const std::vector<std::string>& lines);

class CRandomPairSource : public IQuestionSource {
  public:
    CRandomPairSource(std::vector<std::int32_t> pairs, std::int32_t questions)
        : m_pairs(std::move(pairs)), m_nQuestions(questions) {}

    std::int32_t Questions() const override { return m_nQuestions; }
    std::int32_t NextPair(const std::vector<std::string>& lines,
                          const RandomDraws& random) override;
    std::vector<std::int32_t>* Pairs() override { return &m_pairs; }

  private:
    std::vector<std::int32_t> m_pairs;
    std::int32_t m_nQuestions;
};
