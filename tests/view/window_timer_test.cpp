#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window_timer.h"

namespace {

class WindowTimerTest : public ::testing::Test {
  protected:
    std::vector<unsigned> m_ticks;
    CWindowTimer m_timer{[this](unsigned id) { m_ticks.push_back(id); }};

    long Count(unsigned id) const { return std::count(m_ticks.begin(), m_ticks.end(), id); }
};

TEST_F(WindowTimerTest, TicksEachIdUntilKilled) {
    m_timer.SetTimer(7, 10);
    m_timer.SetTimer(8, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count(7) >= 3 && Count(8) >= 3; }, 5000));

    m_timer.KillTimer(7);
    EXPECT_FALSE(m_timer.IsRunning(7));
    EXPECT_TRUE(m_timer.IsRunning(8));
    const long killed = Count(7);
    QTest::qWait(60);
    EXPECT_EQ(Count(7), killed);
    EXPECT_GT(Count(8), 3);
}

TEST_F(WindowTimerTest, SettingARunningIdRestartsItsPeriod) {
    m_timer.SetTimer(5, 200);
    QElapsedTimer sinceRestart;
    QTest::qWait(100);
    m_timer.SetTimer(5, 200);
    sinceRestart.start();
    m_ticks.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count(5) >= 1; }, 5000));

    EXPECT_GE(sinceRestart.elapsed(), 190);
}

TEST_F(WindowTimerTest, KeepsTickingWhileAModalDialogRuns) {
    QDialog dialog;
    m_timer.SetTimer(3, 10);
    QTimer::singleShot(150, &dialog, &QDialog::accept);
    m_ticks.clear();
    dialog.exec();

    EXPECT_GE(Count(3), 3);
}

}  // namespace
