// A timed lesson in the real view: the countdown in the clock line, its own results sheet when
// the time runs out, and the lesson's best games drawn beside it only while it is on screen.
#include <QDir>
#include <QRegularExpression>

#include "view_fixture.h"

namespace {

class ViewTimedTest : public ViewFixture {
  protected:
    void StartTimedLesson() {
        StartView({{"問い", "ab"}}, std::nullopt);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("lessons")));
        QFile lesson(m_dir.filePath(QStringLiteral("lessons/timed.txt")));
        ASSERT_TRUE(lesson.open(QIODevice::WriteOnly));
        lesson.write("# title: 一秒\n# time: 1\n# score: kpm\nfj\nfj\n");
        lesson.close();
        QFile settings(SettingsPath());
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[OPTION]\r\nLESSON=lessons/timed.txt\r\n");
    }

    bool RankingShown() const {
        return LastTextAt(QPoint(600, 0)).has_value() &&
               LastTextAt(QPoint(600, 0))->text == QStringLiteral("[1位] 288");
    }

    const TimedRanking m_ranking = {{"2027-01-05T03:00:00Z", 288, ""},
                                    {"2027-01-04T03:00:00Z", 120, ""}};
};

TEST_F(ViewTimedTest, CountsDownThenShowsItsSheetAndTheRankingHandedIn) {
    StartTimedLesson();
    ASSERT_FALSE(HasFatalFailure());
    View().SetTimedRanking(m_ranking);
    EXPECT_FALSE(RankingShown()) << "no results on screen yet";
    PressSpace();
    ASSERT_TRUE(View().Game().IsTimed());
    ASSERT_TRUE(LastTextAt(QPoint(100, 200)).has_value()) << "the whole time before the first key";
    EXPECT_TRUE(LastTextAt(QPoint(100, 200))->text.endsWith(QStringLiteral("残り 1.0 秒")));
    Type("fj");
    const QRegularExpression running(QStringLiteral("残り 0\\.\\d 秒$"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return LastTextAt(QPoint(100, 200))->text.contains(running); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Record().m_bPlaying == 0; }, 10000));
    ASSERT_TRUE(LastTextAt(QPoint(300, 0)).has_value());
    EXPECT_TRUE(LastTextAt(QPoint(300, 0))->text.startsWith(QStringLiteral("スコア ")));
    EXPECT_EQ(LastTextAt(QPoint(0, 120))->text, QStringLiteral("[ 打鍵/分 ] 120.0"));
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("Korivane - 一秒"));

    View().SetTimedRanking(m_ranking);
    EXPECT_TRUE(RankingShown());
    EXPECT_EQ(LastTextAt(QPoint(600, 50))->text, QStringLiteral("[2位] 120"));
    EXPECT_FALSE(LastTextAt(QPoint(600, 100)).has_value()) << "only the places handed in";

    m_calls.clear();
    PressSpace();
    ASSERT_TRUE(Record().m_bPlaying);
    View().SetTimedRanking(m_ranking);
    EXPECT_FALSE(RankingShown()) << "the results are gone";
}

}  // namespace
