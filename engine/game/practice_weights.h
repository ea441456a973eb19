// The weights of a weak-key practice game: a pair whose answer holds more of the player's
// weakest keys is drawn more often.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Weight of a pair with none of the weak keys; every weak key its answer holds adds
// kWeakKeyWeight, however often it appears.
inline constexpr std::uint32_t kPlainPairWeight = 1;
inline constexpr std::uint32_t kWeakKeyWeight = 3;

// The weight of a pair by the keys of its answer.
std::uint32_t PairWeight(std::string_view answer, std::string_view weakKeys);

// One weight per complete pair of lines (question, answer), in file order.
std::vector<std::uint32_t> PracticeWeights(const std::vector<std::string>& lines,
                                           std::string_view weakKeys);

// The pair that a draw in [0, sum of weights) falls on.
std::size_t PickWeighted(const std::vector<std::uint32_t>& weights, std::uint32_t draw);
