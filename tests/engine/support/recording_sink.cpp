#include "tests/engine/support/recording_sink.h"

#include "engine/game/typing_game.h"

std::string RecordingSink::GameStartTime() {
    starts += 1;
    return "2026-12-22T08:00:0" + std::to_string(starts) + "Z";
}

void RecordingSink::OnGameFinished(const FinishedGame& finished) {
    games.push_back(finished);
    playingAtHandOver.push_back(game != nullptr && game->Record().m_bPlaying != 0);
    if (calls != nullptr) {
        calls->push_back("OnGameFinished");
    }
}
