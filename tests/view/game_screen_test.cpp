#include <QElapsedTimer>

#include "drawing_fixture.h"
#include "platform/point_font.h"
#include "view/game_screen.h"

namespace {

using GameScreenTest = DrawingFixture;

TEST_F(GameScreenTest, TransitionBarGrowsToItsLastStepThenClearsTheView) {
    {
        CDC dirty(m_buffer);
        dirty.FillRect({0, 0, 800, 320}, CBrush(RGB(255, 255, 255)));
    }
    m_calls.clear();
    QElapsedTimer elapsed;
    elapsed.start();
    {
        CDC dc(m_buffer);
        DrawTransitionBar(dc, std::chrono::milliseconds(250));
    }
    // The sweep has a fixed length: its last step is reached only once the time is up.
    EXPECT_GE(elapsed.elapsed(), 250);

    const std::vector<DrawCall> fills = CallsOfKind(m_calls, DrawCall::Kind::Fill);
    ASSERT_GE(fills.size(), 3u) << "the bar should be shown while it grows";
    int previousRight = 0;
    for (std::size_t i = 0; i + 1 < fills.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fills[i].rect.left, 0);
        EXPECT_EQ(fills[i].rect.top, 250);
        EXPECT_EQ(fills[i].rect.bottom, 270);
        EXPECT_GT(fills[i].rect.right, previousRight);
        EXPECT_EQ(fills[i].brushColor, 0x00C87D19u);
        previousRight = fills[i].rect.right;
    }
    EXPECT_EQ(previousRight, 799);
    EXPECT_EQ(fills.back().rect, (CRect{0, 0, 1000, 1000}));
    EXPECT_EQ(fills.back().brushColor, 0u);
    EXPECT_EQ(CountPixels(QRect(0, 0, 800, 320), QColor(0, 0, 0)), 800 * 320);
}

TEST_F(GameScreenTest, AnInstantTransitionDrawsTheFullBarOnce) {
    CDC dc(m_buffer);
    DrawTransitionBar(dc, std::chrono::milliseconds(0));

    const std::vector<DrawCall> fills = CallsOfKind(m_calls, DrawCall::Kind::Fill);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].rect, (CRect{0, 250, 799, 270}));
    EXPECT_EQ(fills[1].rect, (CRect{0, 0, 1000, 1000}));
}

TEST_F(GameScreenTest, ClockLineShowsTimeAndRemainingWithNineBlanks) {
    CDC dc(m_buffer);
    DrawClockLine(dc, 0.1f, 20);
    DrawClockLine(dc, 59.999657f, 1);

    const std::vector<DrawCall> texts = TextCalls();
    ASSERT_EQ(texts.size(), 2u);
    const QString blanks(9, QLatin1Char(' '));
    EXPECT_EQ(texts[0].text, QStringLiteral("経過時間 0.1") + blanks + QStringLiteral("残り 20"));
    EXPECT_EQ(texts[1].text, QStringLiteral("経過時間 60.0") + blanks + QStringLiteral("残り 1"));
    EXPECT_EQ(texts[0].pos, QPoint(100, 200));
    EXPECT_EQ(texts[0].textColor, 0x00FFFFE1u);
    EXPECT_EQ(texts[0].bkColor, 0u);
    EXPECT_EQ(texts[0].bkMode, OPAQUE);
    EXPECT_EQ(texts[0].face, DefaultGuiFont().families().value(0));
}

struct LineCase {
    const char* name;
    std::function<void(CDC&)> draw;
    QPoint pos;
    COLORREF colour;
    const char* face;
};

class GameLineTest : public DrawingFixture, public ::testing::WithParamInterface<LineCase> {};

TEST_P(GameLineTest, DrawsAtItsPlaceInItsFontAndColourOnBlack) {
    const LineCase& row = GetParam();
    CDC dc(m_buffer);
    row.draw(dc);

    const std::vector<DrawCall> texts = TextCalls();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].pos, row.pos);
    EXPECT_EQ(texts[0].textColor, row.colour);
    EXPECT_EQ(texts[0].bkColor, 0u);
    EXPECT_EQ(texts[0].bkMode, OPAQUE);
    EXPECT_EQ(texts[0].face, QString::fromUtf8(row.face));
    EXPECT_EQ(texts[0].pixelSize, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GameLineTest,
    ::testing::Values(
        LineCase{"Question", [](CDC& dc) { DrawQuestionLine(dc, QStringLiteral("問題")); },
                 QPoint(50, 0), 0x001EC81E, "MS 明朝"},
        LineCase{"Answer", [](CDC& dc) { DrawAnswerLine(dc, QStringLiteral("mondai")); },
                 QPoint(50, 50), 0x001EC814, "Times New Roman"},
        LineCase{"TypedHit", [](CDC& dc) { DrawTypedText(dc, QStringLiteral("mon"), false); },
                 QPoint(50, 100), 0x00FF0000, "Times New Roman"},
        LineCase{"TypedMiss", [](CDC& dc) { DrawTypedText(dc, QStringLiteral("mon"), true); },
                 QPoint(50, 100), 0x000000FF, "Times New Roman"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameScreenTest, IdleScreenIsBlackWithThePromptOnlyWhenNoGameRuns) {
    {
        CDC dc(m_buffer);
        DrawIdleScreen(dc, CRect{0, 0, 800, 320}, true);
    }
    EXPECT_TRUE(TextCalls().empty());
    EXPECT_EQ(CountPixels(QRect(0, 0, 800, 320), QColor(0, 0, 0)), 800 * 320);

    {
        CDC dc(m_buffer);
        DrawIdleScreen(dc, CRect{0, 0, 800, 320}, false);
    }
    const std::vector<DrawCall> texts = TextCalls();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("スペース キーで START"));
    EXPECT_EQ(texts[0].pos, QPoint(280, 100));
    EXPECT_EQ(texts[0].textColor, 0x00FFFFFFu);
    EXPECT_EQ(texts[0].bkColor, 0u);
    EXPECT_EQ(texts[0].face, DefaultGuiFont().families().value(0));
    EXPECT_FALSE(
        InkBounds(QRect(280, 100, 200, 17), [](QColor c) { return c.red() > 128; }).isNull());
}

}  // namespace
