#include "engine/base/finished_game.h"

void KeyCounts::Clear() {
    due.fill(0);
    missed.fill(0);
    for (auto& row : confusions) {
        row.fill(0);
    }
}

void KeyTimes::Clear() {
    ticks.fill(0);
    timed.fill(0);
    firstMissed.fill(0);
}

double KeysPerMinute(std::int32_t hits, float seconds) {
    if (!(seconds > 0.0f)) {
        return 0.0;
    }
    return static_cast<double>(hits) * 60.0 / static_cast<double>(seconds);
}
