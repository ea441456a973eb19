// What the player is told about a history file the program cannot use.
#pragma once

#include <QString>

#include "engine/history/history_file_reader.h"

// The reason the statistics cannot be shown.
QString HistoryUnreadableText(HistoryState state);
// The notice that a game was not recorded: not yet, to be tried again, or not at all.
QString HistoryNotStoredText(HistoryState state);
