#include "engine/game/lesson_pair_source.h"

// A draw is taken in file order too, so that the game's chance runs the same whatever the
// lesson's order.
std::int32_t CLessonPairSource::NextPair([[maybe_unused]] const std::vector<std::string>& lines,
                                         const RandomDraws& random) {
    return m_run.NextPair(random());
}
