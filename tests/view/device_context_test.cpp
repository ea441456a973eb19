#include <QFontMetrics>

#include "drawing_fixture.h"
#include "platform/point_font.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

bool IsInk(QColor colour) {
    return colour != kBlack;
}

using DeviceContextTest = DrawingFixture;

TEST_F(DeviceContextTest, FillRectCoversLeftAndTopEdgesAndStopsShortOfRightAndBottom) {
    CDC dc(m_buffer);
    dc.FillRect({10, 20, 30, 40}, CBrush(RGB(255, 0, 0)));

    EXPECT_EQ(Pixel(10, 20), kRed);
    EXPECT_EQ(Pixel(29, 39), kRed);
    EXPECT_EQ(Pixel(30, 39), kBlack);
    EXPECT_EQ(Pixel(29, 40), kBlack);
    EXPECT_EQ(Pixel(9, 20), kBlack);
    EXPECT_EQ(Pixel(10, 19), kBlack);
    EXPECT_EQ(CountPixels(QRect(0, 0, 60, 60), kRed), 20 * 20);
}

TEST_F(DeviceContextTest, EmptyAndInvertedFillsPaintNothing) {
    CDC dc(m_buffer);
    dc.FillRect({0, 250, 0, 270}, CBrush(RGB(255, 0, 0)));
    dc.FillRect({40, 40, 30, 50}, CBrush(RGB(255, 0, 0)));

    EXPECT_EQ(CountPixels(QRect(0, 0, 100, 300), kRed), 0);
}

TEST_F(DeviceContextTest, ColoursAreRedInTheLowByte) {
    CDC dc(m_buffer);
    dc.FillRect({0, 0, 1, 1}, CBrush(0x00C87D19));

    EXPECT_EQ(Pixel(0, 0), QColor(0x19, 0x7D, 0xC8));
}

TEST_F(DeviceContextTest, TextOutPutsTheTextsTopLeftCornerAtThePoint) {
    const QFont font = CreatePointFont(300, QStringLiteral("Times New Roman"));
    const QFontMetrics metrics(font);
    CDC dc(m_buffer);
    dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(100, 50, QStringLiteral("Ag"));

    const QRect ink = InkBounds(QRect(0, 0, 300, 150), IsInk);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.top(), 50);
    // The capital's top sits well inside the upper half of the cell, not above the point.
    EXPECT_LT(ink.top(), 50 + metrics.ascent() / 2);
    EXPECT_LT(ink.bottom(), 50 + metrics.height());
    EXPECT_GE(ink.left(), 100);
    EXPECT_LT(ink.left(), 105);
}

TEST_F(DeviceContextTest, OpaqueModeFillsTheCharacterCellsUntilTransparent) {
    const QFontMetrics metrics(DefaultGuiFont());
    const int width = metrics.horizontalAdvance(QStringLiteral("WW"));
    CDC dc(m_buffer);
    dc.SetTextColor(RGB(255, 0, 0));
    dc.SetBkColor(RGB(0, 255, 0));
    dc.TextOut(20, 30, QStringLiteral("WW"));

    EXPECT_EQ(Pixel(20, 30), kGreen);
    EXPECT_EQ(Pixel(20 + width - 1, 30 + metrics.height() - 1), kGreen);
    EXPECT_EQ(Pixel(19, 30), kBlack);
    EXPECT_EQ(Pixel(20, 29), kBlack);
    EXPECT_EQ(Pixel(20 + width, 30), kBlack);
    EXPECT_EQ(Pixel(20, 30 + metrics.height()), kBlack);
    EXPECT_GT(CountPixels(QRect(20, 30, width, metrics.height()), kRed), 0);

    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    dc.TextOut(20, 100, QStringLiteral("WW"));
    EXPECT_EQ(CountPixels(QRect(20, 100, width, metrics.height()), kGreen), 0);
    EXPECT_GT(CountPixels(QRect(20, 100, width, metrics.height()), kRed), 0);
}

TEST_F(DeviceContextTest, AFreshContextDrawsBlackOnWhiteInTheDefaultFont) {
    CDC dc(m_buffer);
    dc.TextOut(0, 0, QStringLiteral("x"));

    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].textColor, RGB(0, 0, 0));
    EXPECT_EQ(m_calls[0].bkColor, RGB(255, 255, 255));
    EXPECT_EQ(m_calls[0].bkMode, OPAQUE);
    EXPECT_EQ(m_calls[0].face, DefaultGuiFont().families().value(0));
    EXPECT_EQ(m_calls[0].pixelSize, 16);
}

TEST_F(DeviceContextTest, SelectObjectReturnsTheFontItReplaces) {
    const QFont mincho = CreatePointFont(200, QStringLiteral("MS 明朝"));
    CDC dc(m_buffer);

    EXPECT_EQ(dc.SelectObject(mincho), DefaultGuiFont());
    EXPECT_EQ(dc.SelectObject(DefaultGuiFont()), mincho);
}

TEST_F(DeviceContextTest, RecordsEachOperationWithItsSettings) {
    CDC dc(m_buffer);
    dc.SelectObject(CreatePointFont(200, QStringLiteral("MS 明朝")));
    dc.SetTextColor(RGB(255, 255, 0));
    dc.SetBkColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(300, 200, QStringLiteral("評価 C OK!"));
    dc.FillRect({1, 2, 3, 4}, CBrush(RGB(1, 2, 3)));

    ASSERT_EQ(m_calls.size(), 2u);
    EXPECT_EQ(m_calls[0].kind, DrawCall::Kind::Text);
    EXPECT_EQ(m_calls[0].text, QStringLiteral("評価 C OK!"));
    EXPECT_EQ(m_calls[0].pos, QPoint(300, 200));
    EXPECT_EQ(m_calls[0].textColor, 0x0000FFFFu);
    EXPECT_EQ(m_calls[0].bkColor, 0u);
    EXPECT_EQ(m_calls[0].bkMode, TRANSPARENT);
    EXPECT_EQ(m_calls[0].face, QStringLiteral("MS 明朝"));
    EXPECT_EQ(m_calls[0].pixelSize, 27);
    EXPECT_EQ(m_calls[1].kind, DrawCall::Kind::Fill);
    EXPECT_EQ(m_calls[1].rect, (CRect{1, 2, 3, 4}));
    EXPECT_EQ(m_calls[1].brushColor, RGB(1, 2, 3));
}

TEST_F(DeviceContextTest, APaintContextDrawsOnlyInsideTheRepaintedRegion) {
    CDC dc(m_buffer, QRegion(0, 0, 50, 50));
    dc.FillRect({0, 0, 100, 100}, CBrush(RGB(255, 0, 0)));

    EXPECT_EQ(Pixel(49, 49), kRed);
    EXPECT_EQ(Pixel(50, 10), kBlack);
    EXPECT_EQ(Pixel(10, 50), kBlack);
}

}  // namespace
