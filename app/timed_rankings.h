// Each timed lesson's top five as the results screen shows it, held on the window thread: read
// from the history on a worker of its own when the lesson is chosen, and brought up to date in
// memory at each timed game's end, so that drawing the results never waits on the database.
#pragma once

#include <QObject>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/worker_thread.h"
#include "engine/base/finished_game.h"
#include "engine/base/timed_result.h"
#include "engine/history/history_file_reader.h"

class CTimedRankings {
  public:
    // Told on the window thread of the lesson whose ranking a read has just brought.
    using ArrivedHandler = std::function<void(const std::string& lesson)>;

    // Nothing is opened here; the worker's reader opens the file at the first load.
    // Going, it stops the worker and waits for the read it is at.
    explicit CTimedRankings(std::filesystem::path historyFile);
    // The worker holds a reference to this object.
    CTimedRankings(const CTimedRankings&) = delete;
    CTimedRankings& operator=(const CTimedRankings&) = delete;

    // Reads the lesson's ranking of that scoring on the worker, unless it is held or on its
    // way already; a lesson whose scoring changed starts anew.
    void Load(const std::string& lesson, TimedScoring scoring);
    // The lesson's ranking once it has been read; null before, or when the history could not
    // be read (the next load tries again).
    const TimedRanking* Ranking(const std::string& lesson) const;
    // A finished timed game's place in its lesson's ranking, which it then holds: 1 to 5, or
    // none when it takes none or the ranking has not been read yet (the game is then put in
    // when it arrives, and a load is started if none is on its way).
    std::optional<int> Merge(const FinishedGame& game);
    // For a results screen that was drawn before its ranking had been read.
    void SetArrivedHandler(ArrivedHandler handler);

  private:
    struct Lesson {
        TimedScoring scoring = TimedScoring::None;
        std::optional<TimedRanking> ranking;
        // The games merged while this program runs, put in again by every read that arrives:
        // the read may have been made before the writer stored them.
        TimedRanking merged;
    };
    using Wanted = std::pair<std::string, TimedScoring>;

    // The lesson's entry for that scoring; one of another scoring is dropped.
    Lesson& LessonOf(const std::string& lesson, TimedScoring scoring);
    void StartNext();
    // On the window thread, with what the worker read.
    void Arrived(const Wanted& wanted, std::optional<TimedRanking> ranking);

    std::map<std::string, Lesson> m_lessons;
    std::deque<Wanted> m_queue;
    std::optional<Wanted> m_reading;
    ArrivedHandler m_arrived;
    // The worker's reads are delivered through it; it outlives the worker.
    QObject m_receiver;
    // Used by the worker alone, one read at a time.
    CHistoryFileReader m_reader;
    CWorkerThread m_worker;
};
