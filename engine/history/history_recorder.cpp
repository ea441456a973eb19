/*
 * Formats the clock's time as a game's start and passes finished games on to the writer's queue.
 */
#include "engine/history/history_recorder.h"

#include <utility>

#include "engine/history/utc_time.h"

// The default is put in here because calling an empty std::function throws.
CHistoryRecorder::CHistoryRecorder(CHistoryWriter& writer, Clock clock)
    : m_writer(writer),
      m_clock(clock ? std::move(clock) : Clock([] { return std::time(nullptr); })) {}

std::string CHistoryRecorder::GameStartTime() {
    return IsoUtc(m_clock());
}

void CHistoryRecorder::OnGameFinished(const FinishedGame& game) {
    m_writer.Enqueue(game);
}
