// A weak-key practice: pairs drawn by weight, so that those whose answers hold the weak keys
// come more often. Its games are judged and scored as usual but never ranked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game/question_source.h"

class CWeightedPairSource : public IQuestionSource {
  public:
    // The weight of a pair by its question and answer.
    using Weigh = std::function<std::uint32_t(std::string_view question, std::string_view answer)>;

    // Weighs each of pairs (pair numbers into lines) once.
    CWeightedPairSource(std::vector<std::int32_t> pairs, const std::vector<std::string>& lines,
                        const Weigh& weigh, std::int32_t questions);

    std::int32_t Questions() const override { return m_nQuestions; }
    std::int32_t NextPair(const std::vector<std::string>& lines,
                          const RandomDraws& random) override;
    bool Ranks() const override { return false; }
    bool IsPractice() const override { return true; }

  private:
    std::vector<std::int32_t> m_pairs;
    // One weight for each of m_pairs, in the same order.
    std::vector<std::uint32_t> m_weights;
    std::uint32_t m_nTotal = 0;
    std::int32_t m_nQuestions;
};
