// The one writer of the history in this process: finished games wait in a queue that a thread
// of its own stores, so that a game end never waits for SQLite. Each game is first kept in a
// pending file of its own, written on the caller's thread so that it survives a kill right
// after the game end, and removed once the history holds the game. A game that cannot be
// stored now (the file held by another program, its folder closed, a full disk) stays queued
// and is tried again at the next game and at a steady interval; a file that can never take it
// drops it from the queue, and its pending file waits for a later start.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/finished_game.h"
#include "engine/history/history_store.h"
#include "engine/history/pending_games.h"

// What one try of the writer came to.
struct HistoryReport {
    // Ready when the game was stored, or the history opened at start-up; else why not.
    HistoryState state = HistoryState::Closed;
    // The games still waiting, none of them lost yet.
    std::size_t queued = 0;
    // Pending files found damaged at start-up, where each now lies.
    std::vector<std::filesystem::path> setAside;
    // The start-up's report, which tried no game.
    bool bStartUp = false;
};

// A game the writer did not store before it stopped.
struct UnstoredGame {
    std::string startedAt;
    std::int32_t questions = 0;
    std::int32_t score = 0;
    // Its pending file, which the next start stores; empty when none could be written, and
    // the game is lost.
    std::filesystem::path pendingFile;
};

// Whether a game that met this state is kept for another try.
bool IsWorthRetrying(HistoryState state);

inline constexpr auto kHistoryRetryInterval = std::chrono::seconds(3);

class CHistoryWriter {
  public:
    // Called on the writer's thread after every try.
    using ReportHandler = std::function<void(const HistoryReport&)>;

    // The pending files lie in history-pending/ beside the file. The thread starts with the
    // games earlier runs left there and brings an older file up to date before anything
    // reads it; a missing file is not made until there is a game for it.
    CHistoryWriter(std::filesystem::path file, ReportHandler onReport,
                   std::chrono::milliseconds retryEvery = kHistoryRetryInterval,
                   HistoryFault fault = {}, HistoryOutbox outbox = HistoryOutbox::None);
    // Stops at once: Finish first to give the queue its chance. The pending files stay.
    ~CHistoryWriter();
    // The thread refers to this object.
    CHistoryWriter(const CHistoryWriter&) = delete;
    CHistoryWriter& operator=(const CHistoryWriter&) = delete;

    // Keeps the game in its pending file, queues it and tries the whole queue now; returns
    // without waiting for the history.
    void Enqueue(FinishedGame game);
    // Takes the word of another reader of the file that it can never take a game, damaged say:
    // the queue is dropped and no game is tried again in this run.
    void Refuse(HistoryState state);
    // Waits at most that long for the queue to be stored and stops the thread; returns the
    // number of games still queued, which Unstored names.
    std::size_t Finish(std::chrono::milliseconds wait);
    // After Finish: the games not stored, oldest first.
    std::vector<UnstoredGame> Unstored() const;

  private:
    struct QueuedGame {
        PendingGame pending;
        // The held pending file; -1 when none could be kept, or once it is let go.
        int fd = -1;
        bool bKept = false;
        bool bSynced = false;
    };

    void Run();
    // Takes in what earlier runs left pending and opens an existing file, which migrates it.
    void Recover();
    // True when the front game should be tried now.
    bool IsDue(std::chrono::steady_clock::time_point now) const;
    // Syncs the pending files not synced yet, and lets them all go.
    void LetGo(std::deque<QueuedGame>& games);

    CHistoryStore m_store;
    CPendingGames m_pending;
    ReportHandler m_onReport;
    std::chrono::milliseconds m_retryEvery;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    // Pointers to its elements survive a push at the back, so the game being stored stays put.
    std::deque<QueuedGame> m_queue;
    bool m_bTryNow = false;
    // Pending files held open by the queue, and whether the folder holds more than the last
    // start-up took in.
    std::size_t m_nHeld = 0;
    bool m_bMorePending = false;
    // Closed until a reader finds the file unusable.
    HistoryState m_refused = HistoryState::Closed;
    bool m_bStopping = false;
    std::chrono::steady_clock::time_point m_stopAt;
    std::chrono::steady_clock::time_point m_retryAt;
    std::thread m_thread;
};
