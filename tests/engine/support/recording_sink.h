// A sink that keeps a copy of every finished game, with what the game looked like when it
// was handed over, and gives start times from a fixed list.
#pragma once

#include <string>
#include <vector>

#include "engine/base/finished_game_sink.h"

class CTypingGame;

class RecordingSink : public IFinishedGameSink {
  public:
    // Set to see the game's state at the hand-over.
    const CTypingGame* game = nullptr;
    std::vector<FinishedGame> games;
    std::vector<bool> playingAtHandOver;
    // Set to note each hand-over among the front end's calls.
    std::vector<std::string>* calls = nullptr;
    int starts = 0;

    std::string GameStartTime() override;
    void OnGameFinished(const FinishedGame& finished) override;
};
