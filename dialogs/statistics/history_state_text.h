// What the player is told about a history file the program cannot use.
#pragma once

#include <QString>

#include "engine/history/history_store.h"

// The reason the statistics cannot be shown.
QString HistoryUnreadableText(HistoryState state);
// The once-a-run notice that games are not being recorded.
QString HistoryNotStoredText();
