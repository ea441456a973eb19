// The one writer of the history in this process: finished games wait in a queue that a thread
// of its own stores, so that a game end never waits for SQLite. A game that cannot be stored
// now, the file being held by another program or its folder closed, stays queued and is tried
// again at the next game and at a steady interval; a file that can never take it drops it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/finished_game.h"
#include "engine/history/history_store.h"

// What one try of the writer came to.
struct HistoryReport {
    // Ready when the game was stored; else why it was not.
    HistoryState state = HistoryState::Closed;
    // The games still waiting, none of them lost yet.
    std::size_t queued = 0;
};

// Whether a game that met this state is kept for another try.
bool IsWorthRetrying(HistoryState state);

inline constexpr auto kHistoryRetryInterval = std::chrono::seconds(3);

class CHistoryWriter {
  public:
    // Called on the writer's thread after every try.
    using ReportHandler = std::function<void(const HistoryReport&)>;

    CHistoryWriter(std::filesystem::path file, ReportHandler onReport,
                   std::chrono::milliseconds retryEvery = kHistoryRetryInterval);
    // Stops at once, keeping nothing: Finish first to give the queue its chance.
    ~CHistoryWriter();
    // The thread refers to this object.
    CHistoryWriter(const CHistoryWriter&) = delete;
    CHistoryWriter& operator=(const CHistoryWriter&) = delete;

    // Queues the game and tries the whole queue now; returns at once.
    void Enqueue(FinishedGame game);
    // Takes the word of another reader of the file that it can never take a game, damaged say:
    // the queue is dropped and no game is tried again.
    void Refuse(HistoryState state);
    // Waits at most that long for the queue to be stored and stops the thread; returns the
    // games still queued, which are lost.
    std::size_t Finish(std::chrono::milliseconds wait);

  private:
    void Run();
    // True when the front game should be tried now.
    bool IsDue(std::chrono::steady_clock::time_point now) const;

    CHistoryStore m_store;
    ReportHandler m_onReport;
    std::chrono::milliseconds m_retryEvery;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Pointers to its elements survive a push at the back, so the game being stored stays put.
    std::deque<FinishedGame> m_queue;
    bool m_bTryNow = false;
    // Closed until a reader finds the file unusable.
    HistoryState m_refused = HistoryState::Closed;
    bool m_bStopping = false;
    std::chrono::steady_clock::time_point m_stopAt;
    std::chrono::steady_clock::time_point m_retryAt;
    std::thread m_thread;
};
