// The line a drill's results screen shows below the score sheet: the keys the drill practises,
// the one that joined with this game, and how far the focus key is from the targets.
#pragma once

#include <string>

#include "engine/drill/drill_plan.h"

// UTF-8. Kana keys are named by the kana they type, as the keyboard's legends show them.
std::string DrillResultLine(const DrillStanding& standing, DrillMode mode);
