// Auto-repeats that queue up behind a held key are folded into the one still waiting, as the
// window system counts them into the pending key message; fresh presses are judged each.
#include <vector>

#include "view_fixture.h"

namespace {

struct QueuedKey {
    std::uint32_t keycode;
    int key;
    bool autoRepeat;
};

constexpr QueuedKey kRepeatQ{24, Qt::Key_Q, true};
constexpr QueuedKey kRepeatW{25, Qt::Key_W, true};
constexpr QueuedKey kPressQ{24, Qt::Key_Q, false};
constexpr QueuedKey kPressA{38, Qt::Key_A, false};
constexpr QueuedKey kRepeatA{38, Qt::Key_A, true};

struct RepeatCase {
    const char* name;
    // Queued all at once, as they arrive while a beep holds the thread.
    std::vector<QueuedKey> queued;
    int misses;
    std::string typed;
};

void PrintTo(const RepeatCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyRepeats : public ViewFixture, public testing::WithParamInterface<RepeatCase> {};

TEST_P(KeyRepeats, FoldIntoTheHeldKeyOfTheSameKey) {
    StartView({{"問い", "ab"}}, 1);
    ASSERT_FALSE(HasFatalFailure());
    PressSpace();
    for (const QueuedKey& key : GetParam().queued) {
        QApplication::postEvent(
            &View(), new QKeyEvent(QEvent::KeyPress, key.key, Qt::NoModifier, key.keycode, 0, 0,
                                   QString(), key.autoRepeat));
    }
    QApplication::processEvents();
    QApplication::processEvents();

    EXPECT_EQ(Record().m_nMiss, GetParam().misses);
    EXPECT_EQ(static_cast<int>(m_beeps.size()), GetParam().misses);
    EXPECT_EQ(View().Game().Typed(), GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(
    Queues, KeyRepeats,
    testing::Values(
        RepeatCase{"RepeatsOfAWrongKeyCostOneMiss",
                   {kRepeatQ, kRepeatQ, kRepeatQ, kRepeatQ, kRepeatQ},
                   1,
                   ""},
        RepeatCase{"AKeyAfterTheRepeatsIsJudgedAfterThem",
                   {kRepeatQ, kRepeatQ, kRepeatQ, kPressA},
                   1,
                   "a"},
        RepeatCase{"RepeatsOfARightKeyTypeItOnce", {kRepeatA, kRepeatA, kRepeatA}, 0, "a"},
        RepeatCase{"RepeatsOfAnotherKeyBetweenAreNotFolded", {kRepeatQ, kRepeatW, kRepeatQ}, 3, ""},
        RepeatCase{"FreshPressesAreEachJudged", {kPressQ, kPressQ, kPressQ}, 3, ""},
        RepeatCase{"ARepeatAfterAFreshPressIsJudgedToo", {kPressQ, kRepeatQ, kRepeatQ}, 2, ""}),
    [](const testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

}  // namespace
