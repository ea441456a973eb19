#include "engine/game/weighted_pair_source.h"

#include "engine/game/practice_weights.h"

CWeightedPairSource::CWeightedPairSource(std::vector<std::int32_t> pairs,
                                         const std::vector<std::string>& lines, const Weigh& weigh,
                                         std::int32_t questions)
    : m_pairs(std::move(pairs)), m_nQuestions(questions) {
    m_weights.reserve(m_pairs.size());
    for (const std::int32_t pair : m_pairs) {
        const auto question = static_cast<std::size_t>(pair) * 2;
        m_weights.push_back(weigh(lines[question], lines[question + 1]));
        m_nTotal += m_weights.back();
    }
}

std::int32_t CWeightedPairSource::NextPair([[maybe_unused]] const std::vector<std::string>& lines,
                                           const RandomDraws& random) {
    return m_pairs[PickWeighted(m_weights, random() % m_nTotal)];
}
