// A game on the files of one folder, with a counting front end, played the way a player who
// never mistypes plays it.
#pragma once

#include <filesystem>

#include "engine/game/typing_game.h"
#include "tests/fuzz/counting_front_end.h"

class GamePlayer {
  public:
    // The game reads MAX_Q here, so the folder's settings must already be in place. Finished
    // games go to the sink when one is given.
    explicit GamePlayer(const std::filesystem::path& folder, IFinishedGameSink* sink = nullptr);
    // The game keeps a reference to the front end; a copy would point at the old one.
    GamePlayer(const GamePlayer&) = delete;
    GamePlayer& operator=(const GamePlayer&) = delete;

    // Space, then every question answered right; false when no game started.
    bool PlayGame();
    void AnswerQuestion();

    CountingFrontEnd frontEnd;
    CTypingGame game;
};

// One pair whose answer every key table reaches.
inline constexpr char kTypeableQuestions[] = "question\r\nabc def\r\n";
