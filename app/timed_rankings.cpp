#include "app/timed_rankings.h"

#include <algorithm>

#include "engine/history/timed_games.h"

CTimedRankings::CTimedRankings(std::filesystem::path historyFile)
    : m_reader(std::move(historyFile)), m_worker(m_receiver) {}

CTimedRankings::Lesson& CTimedRankings::LessonOf(const std::string& lesson, TimedScoring scoring) {
    Lesson& held = m_lessons[lesson];
    if (held.scoring != scoring) {
        held = Lesson{scoring, std::nullopt, {}};
    }
    return held;
}

void CTimedRankings::Load(const std::string& lesson, TimedScoring scoring) {
    if (lesson.empty() || scoring == TimedScoring::None || LessonOf(lesson, scoring).ranking) {
        return;
    }
    const Wanted wanted{lesson, scoring};
    if (m_reading == wanted || std::find(m_queue.begin(), m_queue.end(), wanted) != m_queue.end()) {
        return;
    }
    m_queue.push_back(wanted);
    if (!m_reading) {
        StartNext();
    }
}

void CTimedRankings::StartNext() {
    if (m_queue.empty()) {
        return;
    }
    m_reading = m_queue.front();
    m_queue.pop_front();
    // The worker before has posted its answer and is done with the reader, so starting anew
    // waits for no read.
    m_worker.Start([this, wanted = *m_reading] {
        std::optional<TimedRanking> ranking =
            m_reader.ReadTimedRanking(wanted.first, wanted.second);
        m_worker.Post([this, wanted, ranking = std::move(ranking)]() mutable {
            Arrived(wanted, std::move(ranking));
        });
    });
}

void CTimedRankings::Arrived(const Wanted& wanted, std::optional<TimedRanking> ranking) {
    m_reading.reset();
    const auto held = m_lessons.find(wanted.first);
    const bool taken = ranking && held != m_lessons.end() && held->second.scoring == wanted.second;
    if (taken) {
        Lesson& lesson = held->second;
        for (const TimedRankEntry& entry : lesson.merged) {
            if (std::find(ranking->begin(), ranking->end(), entry) == ranking->end()) {
                MergeTimedEntry(*ranking, entry);
            }
        }
        lesson.ranking = std::move(ranking);
    }
    StartNext();
    // After the next read has started, so that a load from the handler queues behind it.
    if (taken && m_arrived) {
        m_arrived(wanted.first);
    }
}

void CTimedRankings::SetArrivedHandler(ArrivedHandler handler) {
    m_arrived = std::move(handler);
}

const TimedRanking* CTimedRankings::Ranking(const std::string& lesson) const {
    const auto held = m_lessons.find(lesson);
    if (held == m_lessons.end() || !held->second.ranking) {
        return nullptr;
    }
    return &*held->second.ranking;
}

std::optional<int> CTimedRankings::Merge(const FinishedGame& game) {
    if (game.lesson.empty() || game.timed.scoring == TimedScoring::None || game.practice) {
        return std::nullopt;
    }
    Lesson& lesson = LessonOf(game.lesson, game.timed.scoring);
    const TimedRankEntry entry = TimedRankEntryOf(game);
    lesson.merged.push_back(entry);
    if (!lesson.ranking) {
        Load(game.lesson, game.timed.scoring);
        return std::nullopt;
    }
    return MergeTimedEntry(*lesson.ranking, entry);
}
