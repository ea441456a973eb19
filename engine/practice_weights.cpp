#include "engine/practice_weights.h"

std::vector<std::uint32_t> PracticeWeights(const std::vector<std::string>& lines,
                                           std::string_view weakKeys) {
    std::vector<std::uint32_t> weights;
    weights.reserve(lines.size() / 2);
    for (std::size_t answer = 1; answer < lines.size(); answer += 2) {
        std::uint32_t weight = kPlainPairWeight;
        for (char key : weakKeys) {
            if (lines[answer].find(key) != std::string::npos) {
                weight += kWeakKeyWeight;
            }
        }
        weights.push_back(weight);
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
