#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/base/profile.h"

namespace {

struct ReadCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    std::int32_t expected;  // with -99 as the default
};

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, ReadsTheLeadingInteger) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(ProfileText(c.text).GetInt(c.section, c.key, -99), c.expected);
}

constexpr const char* kHandEdited =
    "\xEF\xBB\xBF[Question]\r\n"
    "  max_q =  12abc  \r\n"
    "[SCORE]\n"
    "NO1=abc\n"
    ";NO2=77\n"
    "NO3=-5\n"
    "NO4=+7\n"
    "NO5=99999999999\n"
    "LOW=-99999999999\n"
    "EMPTY=\n"
    "[ score ]\n"
    "NO2=8\n"
    "NO3=1\n"
    "[OTHER]\n"
    "NO4=1";

INSTANTIATE_TEST_SUITE_P(
    Values, ProfileRead,
    testing::Values(ReadCase{"CaseSpacesAndTrailingText", kHandEdited, "QUESTION", "MAX_Q", 12},
                    ReadCase{"NoDigitsReadZero", kHandEdited, "SCORE", "NO1", 0},
                    // A comment does not set the key; a repeated section still can.
                    ReadCase{"CommentIsNoKey", kHandEdited, "SCORE", "NO2", 8},
                    ReadCase{"FirstOccurrenceWins", kHandEdited, "SCORE", "NO3", -5},
                    ReadCase{"PlusSign", kHandEdited, "SCORE", "NO4", 7},
                    ReadCase{"SaturatesHigh", kHandEdited, "SCORE", "NO5",
                             std::numeric_limits<std::int32_t>::max()},
                    ReadCase{"SaturatesLow", kHandEdited, "SCORE", "LOW",
                             std::numeric_limits<std::int32_t>::min()},
                    ReadCase{"EmptyValueReadsZero", kHandEdited, "SCORE", "EMPTY", 0},
                    ReadCase{"MissingKey", kHandEdited, "QUESTION", "NO1", -99},
                    ReadCase{"MissingSection", kHandEdited, "NONE", "NO1", -99},
                    ReadCase{"KeyBeforeAnySectionIsNoKey", "NO1=5\n[SCORE]\n", "SCORE", "NO1", -99},
                    ReadCase{"EmptyText", "", "SCORE", "NO1", -99}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyItsOwnKey) {
    const WriteCase& c = GetParam();
    ProfileText text(c.before);
    text.SetString(c.section, c.key, c.value);
    EXPECT_EQ(text.Serialize(), c.after);
    EXPECT_EQ(ProfileText(text.Serialize()).GetInt(c.section, c.key, -99), std::stoi(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ProfileWrite,
    testing::Values(
        WriteCase{"NewFile", "", "QUESTION", "MAX_Q", "30", "[QUESTION]\r\nMAX_Q=30\r\n"},
        WriteCase{"RewritesKeyKeepingItsLineEnd", "; mine\n[question]\n max_q = 12 \nX=1\n",
                  "QUESTION", "MAX_Q", "30", "; mine\n[question]\nMAX_Q=30\nX=1\n"},
        WriteCase{"NewKeyGoesBeforeTheBlankLines", "[SCORE]\r\nNO1=1\r\n\r\n[OTHER]\r\nX=1\r\n",
                  "SCORE", "NO2", "5", "[SCORE]\r\nNO1=1\r\nNO2=5\r\n\r\n[OTHER]\r\nX=1\r\n"},
        WriteCase{"NewKeyAfterAnUnterminatedLastLine", "[A]\r\nX=1", "A", "Y", "-2",
                  "[A]\r\nX=1\r\nY=-2\r\n"},
        WriteCase{"NewSectionAtTheEnd", "[QUESTION]\nMAX_Q=20\n; end", "SCORE", "NO1", "10000",
                  "[QUESTION]\nMAX_Q=20\n; end\r\n[SCORE]\r\nNO1=10000\r\n"},
        WriteCase{"LastLineKeepsHavingNoLineEnd", "[SCORE]\r\nNO1=1", "SCORE", "NO1", "7",
                  "[SCORE]\r\nNO1=7"},
        WriteCase{"ByteOrderMarkStays", "\xEF\xBB\xBF[A]\r\nX=1\r\n", "A", "X", "2",
                  "\xEF\xBB\xBF[A]\r\nX=2\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

}  // namespace
