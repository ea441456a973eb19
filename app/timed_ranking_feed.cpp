#include "app/timed_ranking_feed.h"

#include <algorithm>
#include <utility>

#include "engine/history/timed_games.h"
#include "engine/lessons/lesson_catalog.h"
#include "engine/lessons/lesson_file.h"
#include "engine/lessons/lesson_option.h"
#include "view/wendrake_view.h"

CTimedRankingFeed::CTimedRankingFeed(CTimedRankings& rankings, IFinishedGameSink& next,
                                     GamePaths paths)
    : m_rankings(rankings), m_next(next), m_paths(std::move(paths)) {
    m_rankings.SetArrivedHandler([this](const std::string& lesson) {
        if (lesson == m_strShownLesson) {
            ShowRanking();
        }
    });
}

CTimedRankingFeed::~CTimedRankingFeed() {
    m_rankings.SetArrivedHandler({});
}

void CTimedRankingFeed::AttachView(CWendrakeView& view) {
    m_pView = &view;
}

void CTimedRankingFeed::FollowCurrentLesson() {
    const std::string name = ReadCurrentLesson(m_paths.settings);
    if (name.empty()) {
        return;
    }
    const LessonFile lesson =
        LoadLessonFile(LessonPath(name, m_paths.lessons, m_paths.settings.parent_path()));
    if (lesson.status == LessonStatus::Ok && lesson.header.timeLimit > 0) {
        m_rankings.Load(name, lesson.header.scoring);
    }
}

std::string CTimedRankingFeed::GameStartTime() {
    return m_next.GameStartTime();
}

void CTimedRankingFeed::OnGameFinished(const FinishedGame& game) {
    // The history has the game first: its record matters more than its place on screen.
    m_next.OnGameFinished(game);
    m_rankings.Merge(game);
    // Every game's results replace those before, a game without a ranking's too.
    m_strShownLesson = game.lesson;
    m_shownEntry = TimedRankEntryOf(game);
    ShowRanking();
}

void CTimedRankingFeed::ShowRanking() {
    const TimedRanking* ranking = m_rankings.Ranking(m_strShownLesson);
    if (ranking == nullptr || m_pView == nullptr) {
        return;
    }
    const auto place = std::find(ranking->begin(), ranking->end(), m_shownEntry);
    m_pView->SetTimedRanking(*ranking, place == ranking->end()
                                           ? kNoPlace
                                           : static_cast<std::int32_t>(place - ranking->begin()));
}
