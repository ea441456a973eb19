// A timed lesson in the whole program: its clock waits for the first key, stands still while a
// menu is open over the game, and the game ends when the time is used up.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <fstream>

#include "tests/app/app_fixture.h"

namespace {

class TimedLesson : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        const std::filesystem::path dir = m_paths.settings.parent_path();
        std::filesystem::create_directories(dir / "lessons");
        std::ofstream(dir / "lessons" / "timed.txt", std::ios::binary)
            << "# title: 二秒\n# time: 2\nfj\nfj\n";
        std::ofstream(m_paths.settings, std::ios::binary)
            << "[OPTION]\r\nLESSON=lessons/timed.txt\r\n";
        Launch(QuestionFile({{"q", "ab"}}), std::nullopt);
    }
};

TEST_F(TimedLesson, ClockWaitsForTheFirstKeyStopsUnderAMenuAndEndsOnTime) {
    PressKey(kXKeySpace);
    ASSERT_TRUE(View().Game().IsTimed());
    QTest::qWait(300);
    EXPECT_EQ(Record().m_fTime, 0.0f) << "no key yet";
    PressKey(XKeycodeFor('f'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Record().m_fTime > 0.0f; }, 10000));

    QMenu* menu = Frame().menuBar()->actions().at(0)->menu();
    menu->popup(Frame().mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 10000));
    const double left = View().Game().SecondsLeft();
    // Longer than the time left: a clock that ran on would end the game under the menu.
    QTest::qWait(2500);
    EXPECT_EQ(View().Game().SecondsLeft(), left);
    EXPECT_TRUE(Record().m_bPlaying);
    menu->close();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !Record().m_bPlaying; }, 10000))
        << "the time runs on once the menu is closed";
    EXPECT_FALSE(View().Game().IsTimed());
}

}  // namespace
