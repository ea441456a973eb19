// The sink the game is given: it stamps each game's start from the wall clock and hands each
// finished game to the history's writer, which stores it on its own thread and reports there.
#pragma once

#include <ctime>
#include <functional>

#include "engine/base/finished_game_sink.h"
#include "engine/history/history_writer.h"

class CHistoryRecorder : public IFinishedGameSink {
  public:
    using Clock = std::function<std::time_t()>;

    // The writer must outlive the recorder; an empty clock reads the system's.
    explicit CHistoryRecorder(CHistoryWriter& writer, Clock clock = {});

    std::string GameStartTime() override;
    void OnGameFinished(const FinishedGame& game) override;

  private:
    CHistoryWriter& m_writer;
    Clock m_clock;
};
