#include <QColor>

#include <gtest/gtest.h>

#include "app/app_icon.h"

namespace {

class AppIconTest : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(AppIconTest, RedAndYellowSquaresJoinedByBlueOnTransparentCorners) {
    const int size = GetParam();
    const QImage icon = DrawAppIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    const auto at = [&](double x, double y) {
        return icon.pixelColor(static_cast<int>(x * size), static_cast<int>(y * size));
    };
    EXPECT_EQ(at(0.25, 0.25), QColor(224, 0, 0));
    EXPECT_EQ(at(0.75, 0.75), QColor(255, 224, 0));
    const QColor band = at(0.5, 0.5);
    EXPECT_GT(band.blue(), 200);
    EXPECT_LT(band.red(), 60);
    EXPECT_EQ(at(0.9, 0.1).alpha(), 0);
    EXPECT_EQ(at(0.1, 0.9).alpha(), 0);
    EXPECT_EQ(at(0.0, 0.0).alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconTest, ::testing::ValuesIn(kAppIconSizes));
