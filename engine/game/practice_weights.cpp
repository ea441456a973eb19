#include "engine/game/practice_weights.h"

std::uint32_t PairWeight(std::string_view answer, std::string_view weakKeys) {
    std::uint32_t weight = kPlainPairWeight;
    for (char key : weakKeys) {
        if (answer.find(key) != std::string_view::npos) {
            weight += kWeakKeyWeight;
        }
    }
    return weight;
}

std::vector<std::uint32_t> PracticeWeights(const std::vector<std::string>& lines,
                                           std::string_view weakKeys) {
    std::vector<std::uint32_t> weights;
    weights.reserve(lines.size() / 2);
    for (std::size_t answer = 1; answer < lines.size(); answer += 2) {
        weights.push_back(PairWeight(lines[answer], weakKeys));
    }
    return weights;
}

std::size_t PickWeighted(const std::vector<std::uint32_t>& weights, std::uint32_t draw) {
    std::size_t pair = 0;
    for (std::uint32_t weight : weights) {
        if (draw < weight) {
            return pair;
        }
        draw -= weight;
        ++pair;
    }
    return weights.empty() ? 0 : weights.size() - 1;
}
