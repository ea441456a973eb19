// The bytes of a pending file: one finished game with the record id it is stored under, in a
// small versioned binary form that holds only the counts that are not zero, closed by a
// checksum so that a file cut short or damaged is never read as a game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/finished_game.h"

struct PendingGame {
    // Names the pending file and, once stored, the game's row in game_records.
    std::string recordId;
    FinishedGame game;
};

std::string EncodePendingGame(const PendingGame& pending);
// None for anything but the whole of a file EncodePendingGame wrote, of this version or an
// older one.
std::optional<PendingGame> DecodePendingGame(std::string_view bytes);
