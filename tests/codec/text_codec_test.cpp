// A question file's bytes decoded and encoded in the encoding decided for the file.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/text_codec.h"

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::size_t maxChars;
    std::u16string text;
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class TextDecoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(TextDecoding, PrefixIsTheStartOfTheWholeText) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(DecodePrefix(c.bytes, c.encoding, c.maxChars).toStdU16String(), c.text);
    EXPECT_TRUE(
        DecodeText(c.bytes, c.encoding).startsWith(DecodePrefix(c.bytes, c.encoding, c.maxChars)));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TextDecoding,
    testing::Values(
        DecodeCase{"Utf8Kanji", "東京駅です", TextEncoding::Utf8, 3, u"東京駅"},
        DecodeCase{"Utf8Whole", "東京 eki", TextEncoding::Utf8, 100, u"東京 eki"},
        // Two units for one character: a cut between them would leave half of it.
        DecodeCase{"Utf8NoHalfSurrogate", "a\xF0\x9F\x98\x80", TextEncoding::Utf8, 2, u"a"},
        DecodeCase{"Utf8InvalidIsReplaced",
                   "a\x93"
                   "b",
                   TextEncoding::Utf8, 3, u"a\uFFFDb"},
        DecodeCase{"Cp932Kanji", "\x93\x8c\x8b\x9e\x89\x77", TextEncoding::Cp932, 2, u"東京"},
        // The same bytes in the other encoding read differently: the encoding is not guessed.
        DecodeCase{"Cp932BytesOfUtf8", "\xC3\xA9", TextEncoding::Cp932, 5, u"ﾃｩ"}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(TextEncoding, Utf8HoldsWhatCodePage932Cannot) {
    EXPECT_EQ(EncodeText(QStringLiteral("한국"), TextEncoding::Utf8), std::string("한국"));
    EXPECT_FALSE(EncodeText(QStringLiteral("한국"), TextEncoding::Cp932).has_value());
    EXPECT_EQ(EncodeText(QStringLiteral("東京"), TextEncoding::Cp932),
              std::string("\x93\x8c\x8b\x9e"));
}

}  // namespace
