#include "engine/history/history_recorder.h"

#include <utility>

#include "engine/history/utc_time.h"

CHistoryRecorder::CHistoryRecorder(CHistoryStore& store, Clock clock)
    : m_store(store),
      m_clock(clock ? std::move(clock) : Clock([] { return std::time(nullptr); })) {}

void CHistoryRecorder::SetStoredHandler(StoredHandler handler) {
    m_onStored = std::move(handler);
}

std::string CHistoryRecorder::GameStartTime() {
    return IsoUtc(m_clock());
}

void CHistoryRecorder::OnGameFinished(const FinishedGame& game) {
    const bool stored = m_store.Store(game);
    if (m_onStored) {
        m_onStored(stored);
    }
}
