// The player's words for where the class server's sync stands, for the statistics window.
#pragma once

#include <QString>

#include "engine/class/class_sync.h"

QString ClassStateText(const ClassSyncState& state);
