#include <gtest/gtest.h>

#include <string>

#include "platform/cp932_codec.h"
#include "tests/codec/support/iconv_reference.h"

namespace {

// Every BMP character: the bytes iconv gives (its choice among duplicate codes and its one-way
// mappings such as U+00A5 to 5C included), and nothing where iconv has no form.
TEST(Cp932Encode, EveryBmpCharacterAgreesWithIconv) {
    IconvReference iconv;
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            continue;
        }
        const QString text(QChar(static_cast<char16_t>(unit)));
        ASSERT_EQ(UnicodeToCp932(text), iconv.Encode(static_cast<char16_t>(unit)))
            << std::hex << "U+" << unit;
    }
}

struct UnrepresentableCase {
    const char* name;
    std::u16string text;
};

void PrintTo(const UnrepresentableCase& c, std::ostream* os) {
    *os << c.name;
}

class Cp932Unrepresentable : public testing::TestWithParam<UnrepresentableCase> {};

TEST_P(Cp932Unrepresentable, GivesNothing) {
    EXPECT_EQ(UnicodeToCp932(QString::fromStdU16String(GetParam().text)), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cp932, Cp932Unrepresentable,
                         testing::Values(UnrepresentableCase{"AccentedLatin", u"caf\u00E9"},
                                         UnrepresentableCase{"EmojiBeyondBmp", u"あ\U0001F600"},
                                         UnrepresentableCase{"LoneHighSurrogate", u"漢\xD83D字"},
                                         UnrepresentableCase{"LoneLowSurrogate", u"\xDE00"},
                                         UnrepresentableCase{"ReplacementCharacter", u"\uFFFD"},
                                         UnrepresentableCase{"FirstOfManyBad", u"\u00E9日本語"}),
                         [](const testing::TestParamInfo<UnrepresentableCase>& info) {
                             return info.param.name;
                         });

TEST(Cp932Encode, EmptyTextIsEmptyBytes) {
    EXPECT_EQ(UnicodeToCp932(QString()), std::string());
}

// A line as the editor stores it: kanji, kana, full- and half-width signs, NEC and IBM
// extension characters, ASCII.
TEST(Cp932RoundTrip, JapaneseSentence) {
    const QString sentence =
        QStringLiteral("今日は、ﾃﾞｨｽﾌﾟﾚｲの前で①～⑳を練習する。　Typing 100% ＼髙﨑／");
    IconvReference iconv;
    std::string expected;
    for (const QChar qc : sentence) {
        expected += iconv.Encode(qc.unicode()).value();
    }
    const std::optional<std::string> bytes = UnicodeToCp932(sentence);
    ASSERT_EQ(bytes, expected);
    EXPECT_EQ(Cp932ToUnicode(*bytes), sentence);
}

}  // namespace
