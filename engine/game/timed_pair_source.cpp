#include "engine/game/timed_pair_source.h"

std::int32_t CTimedPairSource::NextPair([[maybe_unused]] const std::vector<std::string>& lines,
                                        [[maybe_unused]] const RandomDraws& random) {
    const std::vector<std::int32_t>& pairs = m_run.File().typeablePairs;
    const std::int32_t pair = pairs[m_nNext % pairs.size()];
    m_nNext += 1;
    return pair;
}
