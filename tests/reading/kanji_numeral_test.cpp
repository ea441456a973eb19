// Numbers in kanji read as spoken, through the values a sentence rarely holds: the myriads'
// sound changes, the order of units, and what is not a number.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/reading/kanji_numeral.h"

namespace {

struct NumeralCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters and digits.
    const char* name;
    std::u32string_view numeral;
    std::optional<std::u32string_view> reading;  // nothing: not read as a number
};

class KanjiNumerals : public testing::TestWithParam<NumeralCase> {};

TEST_P(KanjiNumerals, ReadAsSpoken) {
    const NumeralCase& row = GetParam();
    const std::optional<std::uint64_t> value = KanjiNumeralValue(row.numeral);
    // Asserted, not expected: a mismatch must end the test here, or a value without a reading
    // would reach the dereference of an empty optional below. Rows with no reading are done after
    // this line.
    ASSERT_EQ(value.has_value(), row.reading.has_value());
    if (value) {
        const NumeralReading reading = ReadNumeral(*value);
        // Only the joined reading is compared, so a change in where the reading is split into head
        // and tail does not fail here.
        EXPECT_EQ(reading.head + reading.tail, *row.reading);
    }
}

// Units multiply what stands before them: 三億五千万 is 3 × 10^8 + 5000 × 10^4 = 350,000,000. Without
// units the digits count by place, so 二〇〇五 is 2005. A lone 〇 gives no value, not zero.
INSTANTIATE_TEST_SUITE_P(
    Values, KanjiNumerals,
    testing::Values(NumeralCase{"ThreeThousandThreeHundred", U"三千三百三十三",
                                U"さんぜんさんびゃくさんじゅうさん"},
                    NumeralCase{"EightThousandSixHundred", U"八千六百", U"はっせんろっぴゃく"},
                    NumeralCase{"OneBeforeUnitsUnsaid", U"千百十", U"せんひゃくじゅう"},
                    NumeralCase{"OneBeforeMyriadSaid", U"一万", U"いちまん"},
                    NumeralCase{"TenMillion", U"千万", U"せんまん"},
                    NumeralCase{"MyriadsTogether", U"三億五千万", U"さんおくごせんまん"},
                    NumeralCase{"OneTrillion", U"一兆", U"いっちょう"},
                    NumeralCase{"TenTrillion", U"十兆", U"じゅっちょう"},
                    NumeralCase{"DigitByDigit", U"二〇〇五", U"にせんご"},
                    NumeralCase{"UnitsOutOfOrder", U"五百三千", std::nullopt},
                    NumeralCase{"MyriadsOutOfOrder", U"三万二億", std::nullopt},
                    NumeralCase{"TwoDigitsBeforeUnit", U"二三百", std::nullopt},
                    NumeralCase{"MyriadAlone", U"万", std::nullopt},
                    NumeralCase{"Zero", U"〇", std::nullopt},
                    NumeralCase{"NotANumber", U"三つ", std::nullopt}),
    [](const testing::TestParamInfo<NumeralCase>& info) { return std::string(info.param.name); });

}  // namespace
