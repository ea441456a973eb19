#include "engine/timed/kpm_score.h"

#include <cmath>

namespace {

// A score that is a whole number in exact arithmetic may come out a hair below it in doubles
// (a time of 2.4 s has no exact double), and cutting would then take a point off.
constexpr double kCutSlack = 1e-9;

}  // namespace

double TypedKeysPerMinute(std::int32_t hits, std::int32_t misses, double seconds) {
    if (!(seconds > 0.0)) {
        return 0.0;
    }
    return (static_cast<double>(hits) + static_cast<double>(misses)) * 60.0 / seconds;
}

std::int32_t KpmScore(std::int32_t hits, std::int32_t misses, double seconds) {
    const double keys = static_cast<double>(hits) + static_cast<double>(misses);
    if (!(keys > 0.0) || !(seconds > 0.0)) {
        return 0;
    }
    // Keys a minute times (hits / keys) cubed, in one quotient so that it is rounded once.
    const double h = static_cast<double>(hits);
    const double score = h * h * h * 60.0 / (keys * keys * seconds);
    return static_cast<std::int32_t>(std::floor(score + kCutSlack));
}
