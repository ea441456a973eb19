// A player who types each question shown from the replay's own key scripts, as a person would:
// with clock ticks between keys, a wrong key now and then, an Enter before the line is done,
// Shift pressed before a shifted key and some keys let go. Where each of those falls comes from
// a seeded generator, so a replay is the same every time the game behaves the same.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "bench/engine/replay_fixtures.h"
#include "bench/engine/tracing_front_end.h"
#include "engine/game/typing_game.h"

struct PlayerPace {
    // Up to these many clock ticks before a question's first key and before each other key.
    std::uint32_t questionTicks = 8;
    std::uint32_t keyTicks = 3;
    // About one key in missEvery comes after a wrong key, one in enterEvery after an Enter;
    // 0 for none.
    std::uint32_t missEvery = 9;
    std::uint32_t enterEvery = 23;
};

class CScriptedPlayer {
  public:
    CScriptedPlayer(CTypingGame& game, TracingFrontEnd& frontEnd, std::uint32_t seed);

    // Shift goes down first for a shifted key, as it does on a keyboard.
    void Key(const ScriptKey& key);
    void Ticks(std::uint32_t count);
    // Plays the running game to its end, typing the pair on screen from file. Empty when the
    // game ended; else why it could not go on, such as a question its script did not finish.
    std::string PlayGame(const ReplayFile& file, Typing typing, const PlayerPace& pace = {});

  private:
    // Types one question; false when its script ends and the same question is still asked.
    bool PlayQuestion(const std::vector<ScriptKey>& keys, Typing typing, const PlayerPace& pace);
    // A key that is not the one due: which one depends on what the game judges.
    ScriptKey WrongKey(const ScriptKey& due, Typing typing) const;
    std::uint32_t Draw(std::uint32_t below) { return m_random() % below; }
    // Never for 0.
    bool OneIn(std::uint32_t n) { return n != 0 && m_random() % n == 0; }

    CTypingGame& m_game;
    TracingFrontEnd& m_frontEnd;
    // The generator's sequence is fixed by the standard, unlike those of the distributions.
    std::mt19937 m_random;
};
