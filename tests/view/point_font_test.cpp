#include <QFontInfo>

#include <gtest/gtest.h>

#include "platform/point_font.h"
#include "qt_printers.h"

namespace {

struct PointFontCase {
    const char* name;
    int tenths;
    const char* face;
    int pixelSize;
    const char* resolvedFamily;
};

class PointFontTest : public ::testing::TestWithParam<PointFontCase> {};

// Sizes are those of a 96-dpi screen, rounded; the faces land on the installed substitutes
// rather than on whatever fontconfig picks for an unknown name.
TEST_P(PointFontTest, SizesAtNinetySixDpiAndResolvesToTheSubstitute) {
    const PointFontCase& row = GetParam();
    const QFont font = CreatePointFont(row.tenths, QString::fromUtf8(row.face));

    EXPECT_EQ(PointFontPixelSize(row.tenths), row.pixelSize);
    EXPECT_EQ(font.pixelSize(), row.pixelSize);
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), QString::fromUtf8(row.resolvedFamily));
    EXPECT_EQ(info.pixelSize(), row.pixelSize);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, PointFontTest,
    ::testing::Values(PointFontCase{"Mincho30", 300, "MS 明朝", 40, "IPAMincho"},
                      PointFontCase{"Mincho20", 200, "MS 明朝", 27, "IPAMincho"},
                      PointFontCase{"Times30", 300, "Times New Roman", 40, "Liberation Serif"},
                      PointFontCase{"PGothic9", 90, "ＭＳ Ｐゴシック", 12, "IPAPGothic"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DefaultGuiFontTest, IsTheProportionalGothicAtSixteenPixels) {
    const QFontInfo info(DefaultGuiFont());
    EXPECT_EQ(info.family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(info.pixelSize(), 16);
}

}  // namespace
