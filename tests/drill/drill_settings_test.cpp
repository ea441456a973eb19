// The drill's targets and grade limit as the settings file gives them, defaults for the rest.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/settings.h"
#include "tests/support/temp_folder.h"

namespace {

struct SettingsCase {
    const char* name;
    const char* option;
    DrillSettings read;
};

class DrillSettingsRead : public testing::TestWithParam<SettingsCase> {};

TEST_P(DrillSettingsRead, ValuesInRangeOrDefaults) {
    TempFolder folder;
    WriteBytes(folder / "info.ini", std::string("[OPTION]\r\n") + GetParam().option);
    const DrillSettings read = ReadDrillSettings(folder / "info.ini");
    EXPECT_EQ(read.kpm, GetParam().read.kpm);
    EXPECT_EQ(read.accuracy, GetParam().read.accuracy);
    EXPECT_EQ(read.grade, GetParam().read.grade);
}

INSTANTIATE_TEST_SUITE_P(
    Options, DrillSettingsRead,
    testing::Values(
        SettingsCase{"Missing", "", {175, 97, 8}},
        SettingsCase{
            "Stored", "DRILL_KPM=250\r\nDRILL_ACCURACY=95\r\nDRILL_GRADE=3\r\n", {250, 95, 3}},
        SettingsCase{
            "Bounds", "DRILL_KPM=30\r\nDRILL_ACCURACY=100\r\nDRILL_GRADE=1\r\n", {30, 100, 1}},
        SettingsCase{"UpperBounds",
                     "DRILL_KPM=1000\r\nDRILL_ACCURACY=50\r\nDRILL_GRADE=8\r\n",
                     {1000, 50, 8}},
        SettingsCase{
            "OutOfRange", "DRILL_KPM=29\r\nDRILL_ACCURACY=101\r\nDRILL_GRADE=9\r\n", {175, 97, 8}},
        SettingsCase{"Zero", "DRILL_KPM=0\r\nDRILL_ACCURACY=0\r\nDRILL_GRADE=0\r\n", {175, 97, 8}},
        SettingsCase{"NoGradeSeven", "DRILL_GRADE=7\r\n", {175, 97, 8}},
        SettingsCase{
            "Junk", "DRILL_KPM=fast\r\nDRILL_ACCURACY=97%\r\nDRILL_GRADE=2x\r\n", {175, 97, 8}},
        SettingsCase{"Negative", "DRILL_KPM=-200\r\nDRILL_ACCURACY=-97\r\n", {175, 97, 8}},
        SettingsCase{"Huge", "DRILL_KPM=99999999999999999999\r\n", {175, 97, 8}},
        SettingsCase{"SpacesAround", "DRILL_KPM = 200 \r\n", {200, 97, 8}}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

TEST(DrillSettings, TargetsOfTheDefaults) {
    const DrillSettings defaults;
    EXPECT_NEAR(defaults.TargetMs(), 342.857, 0.001);
    EXPECT_DOUBLE_EQ(defaults.TargetMissRate(), 3.0);
}

}  // namespace
