// Writes a history of games that typed every romaji key clean in the same time, a tick (100 ms)
// or more, so that every key a drill starts with is mastered already, or far from it.
// Usage: drill_history_seed FILE GAMES TICKS
#include <cstdio>
#include <cstdlib>

#include "engine/drill/mode_keys.h"
#include "engine/history/history_store.h"

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: drill_history_seed FILE GAMES TICKS\n");
        return 2;
    }
    const int ticks = std::atoi(argv[3]);
    FinishedGame game;
    game.startedAt = "2026-12-01T10:00:00Z";
    game.seconds = 60.0f;
    game.questions = 10;
    game.accuracy = 100.0f;
    for (const char key : ModeKeys(DrillMode::Romaji)) {
        const auto byte = static_cast<unsigned char>(key);
        game.keyTimes.ticks[byte] = 40 * ticks;
        game.keyTimes.timed[byte] = 40;
        game.keys.due[byte] = 40;
        game.hits += 40;
    }
    CHistoryStore store(argv[1]);
    for (int stored = 0; stored < std::atoi(argv[2]); ++stored) {
        if (!store.Store(game)) {
            std::fprintf(stderr, "drill_history_seed: cannot store in %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
