#include "engine/game/random_pair_source.h"

#include "engine/base/typeable_text.h"

std::vector<std::int32_t> TypeablePairs(const std::vector<std::string>& lines) {
    std::vector<std::int32_t> pairs;
    pairs.reserve(lines.size() / 2);
    for (std::size_t answer = 1; answer < lines.size(); answer += 2) {
        if (FindUntypeableByte(lines[answer]) == std::string_view::npos) {
            pairs.push_back(static_cast<std::int32_t>(answer / 2));
        }
    }
    return pairs;
}

// The draw is taken over two slots a pair, as over the lines of a file of whole pairs, so that a
// file whose pairs can all be typed is asked in the same order as it always was.
std::int32_t CRandomPairSource::NextPair([[maybe_unused]] const std::vector<std::string>& lines,
                                         const RandomDraws& random) {
    const auto slots = static_cast<std::uint32_t>(m_pairs.size() * 2);
    return m_pairs[random() % slots / 2];
}
