// Brings a timed lesson's best games to its results screen: the ranking is read when a timed
// lesson becomes current, and at a timed game's end the game takes its place in it and the view
// draws it with that place marked, at once or when the read arrives while the results are still
// on screen. Every finished game goes on to the history's sink first.
#pragma once

#include <string>

#include "app/timed_rankings.h"
#include "engine/base/finished_game_sink.h"
#include "engine/game/typing_game.h"

class CWendrakeView;

class CTimedRankingFeed : public IFinishedGameSink {
  public:
    // Both must outlive the feed; the lessons are found by the paths.
    CTimedRankingFeed(CTimedRankings& rankings, IFinishedGameSink& next, GamePaths paths);
    ~CTimedRankingFeed() override;
    // The rankings call back into the feed.
    CTimedRankingFeed(const CTimedRankingFeed&) = delete;
    CTimedRankingFeed& operator=(const CTimedRankingFeed&) = delete;

    // The view that draws the results; it must outlive the feed.
    void AttachView(CWendrakeView& view);
    // Starts reading the ranking of the lesson the settings name, when it is a timed one.
    void FollowCurrentLesson();

    std::string GameStartTime() override;
    void OnGameFinished(const FinishedGame& game) override;

  private:
    // The ranking of the last game's lesson, when it is held, with the game's place marked.
    void ShowRanking();

    CTimedRankings& m_rankings;
    IFinishedGameSink& m_next;
    GamePaths m_paths;
    CWendrakeView* m_pView = nullptr;
    // The last game's lesson and its entry, whose results may still wait for the ranking.
    std::string m_strShownLesson;
    TimedRankEntry m_shownEntry;
};
