#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>

#include "engine/reading/utf8_text.h"
#include "platform/text_codec.h"

namespace {

// Bytes of a code page 932 line that hold no character, and the text every reader of the line
// must make of them.
struct BadBytesCase {
    const char* name;
    std::string bytes;
    const char16_t* text;
};

std::ostream& operator<<(std::ostream& out, const BadBytesCase& c) {
    return out << c.name;
}

class BadCp932Bytes : public testing::TestWithParam<BadBytesCase> {};

// The caption and the question line cut the line to a prefix, the editor's text window decodes
// it whole, and the readings bring it to UTF-8 for MeCab: a reading is of the question the
// player sees only when all three agree.
TEST_P(BadCp932Bytes, ReadTheSameOnTheScreenInTheEditorAndInTheReadings) {
    const BadBytesCase& c = GetParam();
    const QString expected = QString::fromUtf16(c.text);
    EXPECT_EQ(DecodePrefix(c.bytes, TextEncoding::Cp932, 256), expected) << "caption";
    EXPECT_EQ(DecodeText(c.bytes, TextEncoding::Cp932), expected) << "editor";
    EXPECT_EQ(QString::fromStdString(ToUtf8(c.bytes, TextEncoding::Cp932)), expected) << "readings";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Bytes, BadCp932Bytes,
    testing::Values(
        BadBytesCase{"ByteThatNeverLeads", "a\x80" "b", u"a\uFFFDb"},
        BadBytesCase{"ByteBeforeHalfWidthKana", "\xA0\xB1", u"\uFFFD\uFF71"},
        BadBytesCase{"BytesAboveTheLeads", "\xFD\xFE\xFF", u"\uFFFD\uFFFD\uFFFD"},
        BadBytesCase{"UnmappedPair", "\x81\xAD" "x", u"\uFFFDx"},
        BadBytesCase{"LeadAtTheEnd", "\x82\xA0\x82", u"\u3042\uFFFD"},
        BadBytesCase{"LeadBeforeAsciiKeepsTheAscii", "\x82" "A", u"\uFFFDA"},
        BadBytesCase{"LeadBeforeAsciiBelowTheTrails", "\x81\x3F", u"\uFFFD?"},
        BadBytesCase{"LeadBeforeHighByteThatCannotTrail", "\x88\xFD" "c", u"\uFFFDc"},
        BadBytesCase{"GoodTextAroundBadBytes", "\x93\xFA\x80\x96\x7B", u"\u65E5\uFFFD\u672C"}),
    [](const testing::TestParamInfo<BadBytesCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
