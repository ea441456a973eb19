#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/cp932_prefix.h"

namespace {

struct PrefixCase {
    const char* name;
    std::string bytes;
    std::size_t maxChars;
    std::u16string text;
};

void PrintTo(const PrefixCase& c, std::ostream* out) {
    *out << c.name;
}

class Cp932Prefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(Cp932Prefix, DecodesTheFirstCharactersOnly) {
    const PrefixCase& c = GetParam();
    EXPECT_EQ(Cp932PrefixToUnicode(c.bytes, c.maxChars).toStdU16String(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Cp932Prefix,
    testing::Values(PrefixCase{"SingleBytesCut", "abcdef", 3, u"abc"},
                    PrefixCase{"ShorterThanTheCount", "ab", 5, u"ab"},
                    PrefixCase{"DoubleByteKeptWhole", "\x96\xe2\x91\xe8", 1, u"問"},
                    PrefixCase{"DoubleByteAfterTheCut", "a\x96\xe2", 1, u"a"},
                    // A lead byte before a byte that cannot trail it decodes as two characters.
                    PrefixCase{"BadTrailKeepsTheCount",
                               "\x81"
                               "1b",
                               2, u"\uFFFD1"},
                    PrefixCase{"LeadByteAtTheEnd", "a\x81", 5, u"a\uFFFD"},
                    PrefixCase{"NothingAsked", "abc", 0, u""}),
    [](const testing::TestParamInfo<PrefixCase>& info) { return std::string(info.param.name); });

}  // namespace
