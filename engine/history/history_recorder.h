// The sink the game is given: it stamps each game's start from the wall clock and stores each
// finished game in the history, then says whether that worked. Showing a failure is left to
// the front end that listens.
#pragma once

#include <ctime>
#include <functional>

#include "engine/finished_game_sink.h"
#include "engine/history/history_store.h"

class CHistoryRecorder : public IFinishedGameSink {
  public:
    using Clock = std::function<std::time_t()>;
    using StoredHandler = std::function<void(bool stored)>;

    // The store must outlive the recorder; an empty clock reads the system's.
    explicit CHistoryRecorder(CHistoryStore& store, Clock clock = {});

    // Called after every finished game with the store's answer.
    void SetStoredHandler(StoredHandler handler);

    std::string GameStartTime() override;
    void OnGameFinished(const FinishedGame& game) override;

  private:
    CHistoryStore& m_store;
    Clock m_clock;
    StoredHandler m_onStored;
};
