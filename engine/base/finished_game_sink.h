// Where a game sends its finished record: the history store in the program, a recorder in the
// tests. The game opens no database itself.
#pragma once

#include <string>

#include "engine/base/finished_game.h"

class IFinishedGameSink {
  public:
    virtual ~IFinishedGameSink() = default;

    // The wall-clock moment of a game's start, UTC in ISO 8601. The game reads no clock of its
    // own, so that a recorded key sequence still replays the same game.
    virtual std::string GameStartTime() = 0;
    // Called once a game has ended and its results and ranking are on screen; the game's
    // state is already reset, so a message box shown here sees no game running.
    virtual void OnGameFinished(const FinishedGame& game) = 0;
};
