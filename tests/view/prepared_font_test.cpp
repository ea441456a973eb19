// A line in a prepared font has the pixels of the same line shaped and drawn as any text is:
// every clock line a game can show, over a white picture so that a cell one pixel wider or a
// glyph moved by a fraction shows. Text the face cannot lay out alone is drawn as any text is.
#include <QFontMetrics>
#include <vector>

#include "drawing_fixture.h"
#include "platform/point_font.h"
#include "platform/prepared_font.h"
#include "view/game_screen.h"

namespace {

class PreparedFontTest : public DrawingFixture {
  protected:
    // The picture and the recorded calls of draw in a fresh context, with the prepared font or
    // with the same font as it is.
    QImage Drawn(const std::function<void(CDC&)>& draw, bool prepared) {
        m_buffer.Image().fill(Qt::white);
        CDC dc(m_buffer);
        if (prepared) {
            dc.SelectObject(m_prepared);
        } else {
            dc.SelectObject(DefaultGuiFont());
        }
        draw(dc);
        return m_buffer.Image();
    }

    CPreparedFont m_prepared{DefaultGuiFont(), m_buffer.Image()};
};

TEST_F(PreparedFontTest, EveryClockLineHasThePixelsOfTheShapedLine) {
    // Every pair of digits on either side of the point, times of one to five digits, and counts
    // of one to three.
    std::vector<std::pair<float, int>> clocks;
    for (int tenths = 0; tenths < 1000; ++tenths) {
        clocks.emplace_back(static_cast<float>(tenths) / 10.0f, 20 - tenths % 20);
    }
    for (const float time : {1234.5f, 9999.9f, 12345.6f, 60.0f, 99.9f, 100.0f}) {
        clocks.emplace_back(time, 100);
    }
    for (const auto& [time, remain] : clocks) {
        const auto draw = [time, remain](CDC& dc) { DrawClockLine(dc, time, remain); };
        ASSERT_TRUE(Drawn(draw, true) == Drawn(draw, false)) << time << " " << remain;
    }
}

TEST_F(PreparedFontTest, TheCallRecordedIsTheSame) {
    Drawn([](CDC& dc) { DrawClockLine(dc, 1.5f, 3); }, true);
    Drawn([](CDC& dc) { DrawClockLine(dc, 1.5f, 3); }, false);
    const std::vector<DrawCall> texts = TextCalls();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, texts[1].text);
    EXPECT_EQ(texts[0].face, texts[1].face);
    EXPECT_EQ(texts[0].pixelSize, texts[1].pixelSize);
}

struct TextCase {
    const char* name;
    QString text;
    bool laidOut;
};

class PreparedFontTextTest : public PreparedFontTest,
                             public ::testing::WithParamInterface<TextCase> {};

TEST_P(PreparedFontTextTest, DrawsThePixelsOfTheShapedText) {
    const TextCase& row = GetParam();
    EXPECT_EQ(m_prepared.Layout(row.text).has_value(), row.laidOut);
    const auto draw = [&row](CDC& dc) {
        dc.SetTextColor(RGB(255, 255, 225));
        dc.SetBkColor(RGB(0, 0, 128));
        dc.TextOut(37, 100, row.text);
    };
    EXPECT_TRUE(Drawn(draw, true) == Drawn(draw, false));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PreparedFontTextTest,
    ::testing::Values(TextCase{"Prompt", QStringLiteral("スペース キーで START"), true},
                      TextCase{"TrailingBlanks", QStringLiteral("残り 20   "), true},
                      TextCase{"Empty", QString(), true},
                      // Not in the Japanese face: it comes from a fallback face.
                      TextCase{"FallbackFace", QStringLiteral("時間 \u0E01\u0E02"), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
