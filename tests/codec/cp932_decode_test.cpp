#include <gtest/gtest.h>

#include <string>

#include "platform/cp932_codec.h"
#include "tests/codec/support/iconv_reference.h"

namespace {

bool IsLead(int byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::u16string Decode(const std::string& bytes) {
    return Cp932ToUnicode(bytes).toStdU16String();
}

// Each lead byte against every possible next byte: the pairs iconv maps decode to its
// character, and every pair it refuses to U+FFFD, an ASCII second byte then reread alone.
TEST(Cp932Decode, EveryPairAgreesWithIconv) {
    IconvReference iconv;
    for (int lead = 0x80; lead < 0x100; ++lead) {
        if (!IsLead(lead)) {
            continue;
        }
        for (int trail = 0; trail < 0x100; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            const std::optional<std::u16string> expected = iconv.Decode(pair);
            std::u16string wanted;
            if (expected && expected->size() == 1) {
                wanted = *expected;
            } else {
                wanted = trail < 0x80 ? std::u16string{u'\uFFFD', char16_t(trail)} : u"\uFFFD";
            }
            ASSERT_EQ(Decode(pair), wanted) << std::hex << "pair " << lead << " " << trail;
        }
    }
}

// A byte alone: what iconv makes of it, else U+FFFD (a lead byte at the end among them).
TEST(Cp932Decode, EverySingleByteAgreesWithIconv) {
    IconvReference iconv;
    for (int byte = 0; byte < 0x100; ++byte) {
        const std::string single(1, static_cast<char>(byte));
        const std::u16string wanted = iconv.Decode(single).value_or(u"\uFFFD");
        ASSERT_EQ(Decode(single), wanted) << std::hex << "byte " << byte;
    }
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u16string text;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class Cp932DecodeCases : public testing::TestWithParam<DecodeCase> {};

TEST_P(Cp932DecodeCases, Decodes) {
    EXPECT_EQ(Decode(GetParam().bytes), GetParam().text);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cp932, Cp932DecodeCases,
    testing::Values(DecodeCase{"Empty", "", u""}, DecodeCase{"LeadAtEnd", "ab\x88", u"ab\uFFFD"},
                    DecodeCase{"LeadAtEndAfterPair", "\x88\x9F\xE0", u"亜\uFFFD"},
                    DecodeCase{"AsciiTrailBelowRangeReread",
                               "\x88"
                               "1\x88\x9F",
                               u"\uFFFD"
                               "1亜"},
                    DecodeCase{"AsciiTrailInRangeUnmappedReread", "\x85@x", u"\uFFFD@x"},
                    DecodeCase{"DelTrailReread", "\x81\x7F", u"\uFFFD\x7F"},
                    DecodeCase{"NulTrailReread", "\x81\0z"s, u"\uFFFD\0z"s},
                    DecodeCase{"NonAsciiTrailConsumed",
                               "\x81\xFD"
                               "a",
                               u"\uFFFDa"},
                    DecodeCase{"LeadAsBadTrailConsumed", "\x85\x9F\x88\x9F", u"\uFFFD亜"},
                    DecodeCase{"KatakanaAsBadTrailConsumed", "\xEB\xB1\xB1", u"\uFFFDｱ"},
                    DecodeCase{"Byte80",
                               "a\x80"
                               "b",
                               u"a\uFFFDb"},
                    DecodeCase{"ByteA0",
                               "a\xA0"
                               "b",
                               u"a\uFFFDb"},
                    DecodeCase{"BytesFDtoFF", "\xFD\xFE\xFF\x40", u"\uFFFD\uFFFD\uFFFD@"},
                    DecodeCase{"HalfWidthKatakana", "\xA1\xB1\xB2\xDE\xDF", u"｡ｱｲﾞﾟ"},
                    DecodeCase{"BackslashAndTildeStayAscii", "\\~", u"\\~"},
                    DecodeCase{"MixedLine", "ABC \x93\xFA\x96\x7B\x8C\xEA\xB1 1",
                               u"ABC 日本語ｱ 1"}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

}  // namespace
