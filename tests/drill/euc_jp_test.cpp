// EUC-JP decoded through the code page 932 table: the rows of JIS X 0208, half-width katakana,
// and what has no character there left out and counted.
#include <gtest/gtest.h>

#include <string>

#include "engine/drill/euc_jp.h"
#include "tests/drill/euc_jp_bytes.h"

namespace {

struct EucCase {
    const char* name;
    std::string bytes;
    std::string utf8;
    std::size_t skipped;
};

class EucJpDecoding : public testing::TestWithParam<EucCase> {};

TEST_P(EucJpDecoding, GivesTheCharactersAndCountsTheRest) {
    const EucCase& c = GetParam();
    std::string utf8 = ">";
    EXPECT_EQ(DecodeEucJp(c.bytes, utf8), c.skipped);
    EXPECT_EQ(utf8, ">" + c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, EucJpDecoding,
    testing::Values(EucCase{"Ascii", "abc,[]/", "abc,[]/", 0},
                    // Odd and even rows, low and high cells, the first and last kanji rows.
                    EucCase{"KanaAndKanji", EucJpBytes("がっこう学校カタカナー亜腕弌熙"),
                            "がっこう学校カタカナー亜腕弌熙", 0},
                    EucCase{"FullWidthSymbols", EucJpBytes("、。・「」０Ａ"), "、。・「」０Ａ", 0},
                    EucCase{"HalfWidthKatakana", "\x8E\xB1\x8E\xDD", "ｱﾝ", 0},
                    EucCase{"JisX0212Skipped",
                            "a\x8F\xB0\xA1"
                            "b",
                            "ab", 1},
                    EucCase{"UnassignedPairSkipped",
                            "\xA9\xA1"
                            "c",
                            "c", 1},
                    EucCase{"LoneLeadByteAtTheEnd", "d\xB3", "d", 1},
                    EucCase{"LeadByteBeforeAscii",
                            "\xB3"
                            "e",
                            "e", 1},
                    EucCase{"CutThreeByteCode", "f\x8F\xB0", "f", 1}),
    [](const testing::TestParamInfo<EucCase>& info) { return std::string(info.param.name); });

}  // namespace
