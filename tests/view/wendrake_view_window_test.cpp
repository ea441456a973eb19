#include "view_fixture.h"

namespace {

class ViewWindowTest : public ViewFixture {};

// Without a window manager the frame itself is the 800 x 370 window.
TEST_F(ViewWindowTest, InitialUpdatePlacesAFixedSizeFrameAtTheTopLeft) {
    StartView({{"問い", "ab"}}, 1);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(m_frame->frameGeometry(), QRect(0, 0, 800, 370));
    EXPECT_EQ(m_frame->minimumSize(), m_frame->maximumSize());
    EXPECT_EQ(View().BackBuffer().size(), View().size() * View().devicePixelRatio());

    m_frame->move(120, 80);
    View().OnInitialUpdate();
    EXPECT_EQ(m_frame->frameGeometry(), QRect(0, 0, 800, 370));
}

TEST_F(ViewWindowTest, CaptionFollowsInitialUpdateQuestionsAndTheEndOfTheGame) {
    StartView({{"問い", "ab"}}, 1);
    ASSERT_FALSE(HasFatalFailure());
    // The caption changes 10 ms after the initial update, not during it.
    EXPECT_EQ(m_frame->windowTitle(), kFrameworkCaption);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_frame->windowTitle() == kTitleCaption; }, 5000));

    PressSpace();
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("問い ab"));
    AnswerCurrentQuestion();
    ASSERT_EQ(Record().m_bPlaying, 0);
    QTest::qWait(30);
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("問い ab"));

    View().OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_frame->windowTitle() == kTitleCaption; }, 5000));
}

// The frame is moved with repainting, so a new document mid-game leaves the view black.
TEST_F(ViewWindowTest, InitialUpdateRepaintsTheView) {
    StartView({{"問い", "ab"}}, 1);
    ASSERT_FALSE(HasFatalFailure());
    PressSpace();
    Type("a");
    m_calls.clear();

    View().OnInitialUpdate();
    const CRect client{0, 0, View().width(), View().height()};
    ASSERT_TRUE(QTest::qWaitFor([&] { return CountFills(client) > 0; }, 5000));
    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(HasInk(QRect(50, 0, 150, 40), IsGreenInk));
    EXPECT_FALSE(HasInk(QRect(50, 100, 40, 45), IsBlueInk));
}

TEST_F(ViewWindowTest, TakesTheFocusAndKeepsInputMethodsOff) {
    StartView({{"問い", "ab"}}, 1);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(View().hasFocus());
    EXPECT_FALSE(View().testAttribute(Qt::WA_InputMethodEnabled));
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_N, Qt::ControlModifier, 57, 0, 0);
    QApplication::sendEvent(&View(), &override);
    EXPECT_TRUE(override.isAccepted());
}

}  // namespace
