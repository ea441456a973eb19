// What the player is told when a ranking that made a place could not be kept.
#pragma once

#include <QString>

#include "engine/base/profile.h"

// The message for a write that ended Failed or Busy.
QString RankingNotStoredText(ProfileWrite why);
