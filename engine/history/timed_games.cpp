#include "engine/history/timed_games.h"

#include <algorithm>

#include "engine/history/history_schema.h"
#include "engine/history/sqlite_statement.h"

namespace {

// Before in the ranking: the higher score, then the earlier game.
bool RanksBefore(const TimedRankEntry& left, const TimedRankEntry& right) {
    if (left.score != right.score) {
        return left.score > right.score;
    }
    return left.startedAt < right.startedAt;
}

}  // namespace

std::optional<TimedRanking> QueryTimedRanking(sqlite3* db, std::string_view lesson,
                                              TimedScoring scoring) {
    // The index on the lesson finds its games, so the sort costs the lesson's own games however
    // long the rest of the history is. The id orders games of one second as stored.
    CSqliteStatement rows(db,
                          "SELECT started_at, timed_score, coalesce(exam_grade, '') FROM games"
                          " WHERE lesson = ?1 AND scoring = ?2 AND practice = 0"
                          " ORDER BY timed_score DESC, started_at, id LIMIT ?3");
    rows.Bind(1, lesson);
    rows.Bind(2, StoredScoringName(scoring));
    rows.Bind(3, static_cast<std::int64_t>(kTimedRankingPlaces));
    TimedRanking ranking;
    if (!rows.ForEachRow([&ranking](const CSqliteStatement& row) {
            ranking.push_back({row.Text(0), row.Real(1), row.Text(2)});
        })) {
        return std::nullopt;
    }
    return ranking;
}

std::optional<std::vector<TimedGame>> QueryLatestTimedGames(sqlite3* db, int count) {
    CSqliteStatement rows(db,
                          "SELECT started_at, coalesce(lesson, ''), time_limit, scoring,"
                          " timed_score, coalesce(exam_characters, 0),"
                          " coalesce(exam_deduction, 0), coalesce(exam_grade, '') FROM games"
                          " WHERE scoring IS NOT NULL ORDER BY started_at DESC, id DESC LIMIT ?1");
    rows.Bind(1, std::int64_t{count});
    std::vector<TimedGame> games;
    if (!rows.ForEachRow([&games](const CSqliteStatement& row) {
            TimedResult timed;
            timed.timeLimit = static_cast<std::int32_t>(row.Int(2));
            timed.scoring = StoredScoring(row.Text(3));
            timed.score = row.Real(4);
            timed.characters = static_cast<std::int32_t>(row.Int(5));
            timed.deduction = static_cast<std::int32_t>(row.Int(6));
            timed.grade = row.Text(7);
            games.push_back({row.Text(0), row.Text(1), std::move(timed)});
        })) {
        return std::nullopt;
    }
    return games;
}

TimedRankEntry TimedRankEntryOf(const FinishedGame& game) {
    return {game.startedAt, game.timed.score, game.timed.grade};
}

std::optional<int> MergeTimedEntry(TimedRanking& ranking, const TimedRankEntry& entry) {
    const auto place = std::upper_bound(ranking.begin(), ranking.end(), entry, RanksBefore);
    const auto index = static_cast<std::size_t>(place - ranking.begin());
    if (index >= kTimedRankingPlaces) {
        return std::nullopt;
    }
    ranking.insert(place, entry);
    if (ranking.size() > kTimedRankingPlaces) {
        ranking.resize(kTimedRankingPlaces);
    }
    return static_cast<int>(index) + 1;
}
