// The line a drill's results screen shows below the score sheet: the keys the drill practises,
// the one that joined with this game, and how far the focus key is from the targets.
#pragma once

#include <string>

#include "engine/drill/drill_word.h"

struct DrillStanding {
    // In the order they joined, one byte each as the game counts keys.
    std::string joined;
    // The key that joined after this game; 0 when none did.
    char newKey = 0;
    char focus = 0;
    // Whether the focus key has any time yet: a key that has just joined has none.
    bool focusTimed = false;
    double focusMs = 0.0;
    // Percent of its times due missed first.
    double focusMissRate = 0.0;
    double targetMs = 0.0;
    double targetMissRate = 0.0;
};

// UTF-8. Kana keys are named by the kana they type, so that the line reads as the keyboard's
// own legends.
std::string DrillResultLine(const DrillStanding& standing, DrillMode mode);
