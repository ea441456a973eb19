// A timed lesson's best games on its results screen in the whole program: read from the history,
// joined by the games of this run in score order, with the new game's place marked.
#include <QTest>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
#include "platform/device_context.h"
#include "tests/app/app_fixture.h"
#include "tests/support/history_files.h"
#include "view/screen_colours.h"

namespace {

constexpr char kLesson[] = "lessons/timed.txt";

// A line of the ranking column: its text and whether it is marked as the new game's place.
using RankLine = std::pair<QString, bool>;
using RankLines = std::vector<RankLine>;

class TimedRankingScreen : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        const std::filesystem::path dir = m_paths.settings.parent_path();
        std::filesystem::create_directories(dir / "lessons");
        std::ofstream(dir / kLesson, std::ios::binary)
            << "# title: 三秒\n# time: 3\n# score: kpm\n# order: file\nfj\nfj\n";
        std::ofstream(m_paths.settings, std::ios::binary)
            << "[OPTION]\r\nLESSON=" << kLesson << "\r\n";
        SetDrawCallRecorder([this](const DrawCall& call) { m_calls.push_back(call); });
    }
    void TearDown() override {
        SetDrawCallRecorder({});
        AppTest::TearDown();
    }

    std::filesystem::path HistoryFile() const {
        return m_paths.settings.parent_path() / kHistoryFileName;
    }

    // Answers the questions at once, the first key starting the clock, and waits for the time
    // to run out; gives the score the results sheet shows.
    QString PlayTimedGame(int answers) {
        m_calls.clear();
        PressKey(kXKeySpace);
        EXPECT_TRUE(View().Game().IsTimed());
        for (int question = 0; question < answers; ++question) {
            AnswerQuestion();
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Record().m_bPlaying; }, 10000));
        for (const DrawCall& call : m_calls) {
            if (call.kind == DrawCall::Kind::Text && call.pos == QPoint(300, 0)) {
                return call.text.mid(QStringLiteral("スコア ").size());
            }
        }
        ADD_FAILURE() << "no score on the results sheet";
        return {};
    }

    // The ranking column as last drawn: the texts after its last clearing.
    RankLines RankingShown() const {
        RankLines lines;
        for (const DrawCall& call : m_calls) {
            if (call.kind == DrawCall::Kind::Fill && call.rect.left == 600 && call.rect.top == 0) {
                lines.clear();
            } else if (call.kind == DrawCall::Kind::Text && call.pos.x() == 600) {
                lines.emplace_back(call.text, call.textColor == kYellow);
            }
        }
        return lines;
    }

    bool WaitForRanking(const RankLines& expected) {
        return QTest::qWaitFor([&] { return RankingShown() == expected; }, 10000);
    }

    std::vector<DrawCall> m_calls;
};

TEST_F(TimedRankingScreen, SecondGameShowsBothGamesInScoreOrder) {
    Launch(QuestionFile({{"q", "ab"}}), std::nullopt);
    const QString first = PlayTimedGame(1);
    EXPECT_TRUE(WaitForRanking({{QStringLiteral("[1位] ") + first, true}}))
        << "the first game of an empty history";
    const QString second = PlayTimedGame(3);
    ASSERT_GT(second.toInt(), first.toInt()) << "more keys in the same time";
    EXPECT_TRUE(WaitForRanking(
        {{QStringLiteral("[1位] ") + second, true}, {QStringLiteral("[2位] ") + first, false}}));
}

TEST_F(TimedRankingScreen, GameBelowFiveStoredGamesTakesNoPlace) {
    CHistoryStore store(HistoryFile());
    RankLines stored;
    for (int place = 1; place <= 5; ++place) {
        const int score = 6000 - 1000 * place;
        const std::string start = "2026-12-01T00:00:0" + std::to_string(place) + "Z";
        ASSERT_TRUE(store.Store(MakeTimedGame(start, kLesson, TimedScoring::Kpm, score)));
        stored.emplace_back(QStringLiteral("[%1位] %2").arg(place).arg(score), false);
    }
    Launch(QuestionFile({{"q", "ab"}}), std::nullopt);
    const QString score = PlayTimedGame(1);
    ASSERT_LT(score.toInt(), 1000);
    EXPECT_TRUE(WaitForRanking(stored)) << RankingShown().size() << " lines shown";
}

}  // namespace
