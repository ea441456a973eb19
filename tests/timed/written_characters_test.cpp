// The characters of a question line as the exam counts them, in both encodings of a lesson, and
// the share of them an unfinished answer reached.
#include "engine/timed/written_characters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CharactersCase {
    const char* name;
    std::string line;
    TextEncoding encoding;
    std::int32_t characters;
};

class WrittenCharactersTest : public testing::TestWithParam<CharactersCase> {};

TEST_P(WrittenCharactersTest, CountsEachCharacterOnce) {
    const CharactersCase& row = GetParam();
    EXPECT_EQ(WrittenCharacters(row.line, row.encoding), row.characters);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WrittenCharactersTest,
    testing::Values(
        CharactersCase{"KanjiKanaPunctuationUtf8", "今日は、晴れ。", TextEncoding::Utf8, 7},
        CharactersCase{"AsciiUtf8", "abc 1", TextEncoding::Utf8, 5},
        CharactersCase{"FourByteUtf8", "\xF0\xA0\xAE\xB7野家", TextEncoding::Utf8, 3},
        // 今日は、 in code page 932: four two-byte characters.
        CharactersCase{"Cp932", "\x8D\xA1\x93\xFA\x82\xCD\x81\x41", TextEncoding::Cp932, 4},
        // Half-width katakana are one byte each.
        CharactersCase{"Cp932HalfWidthKana",
                       "\xB1\xB2"
                       "a",
                       TextEncoding::Cp932, 3},
        CharactersCase{"Cp932LeadByteAtTheEnd", "a\x82", TextEncoding::Cp932, 2},
        CharactersCase{"Empty", "", TextEncoding::Utf8, 0}),
    [](const testing::TestParamInfo<CharactersCase>& info) { return info.param.name; });

TEST(TypedShareTest, CutsToWholeCharacters) {
    EXPECT_EQ(TypedShare(10, 0, 20), 0);
    EXPECT_EQ(TypedShare(10, 19, 20), 9);
    EXPECT_EQ(TypedShare(10, 20, 20), 10);
    EXPECT_EQ(TypedShare(7, 5, 16), 2);
    EXPECT_EQ(TypedShare(7, 3, 0), 0);
}

}  // namespace
