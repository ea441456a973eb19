// The encoding of a question file as the loader decides it from the file's own bytes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/question_file.h"
#include "tests/support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

// Lines of ASCII that every encoding reads alike, to put a byte past a game's thousand lines.
std::string AsciiLines(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes += "line\r\n";
    }
    return bytes;
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string firstLine;
    // What a load of every line decides, where it reads more than a game does.
    std::optional<TextEncoding> wholeFileEncoding = std::nullopt;
};

class QuestionEncoding : public testing::TestWithParam<EncodingCase> {
  protected:
    TempFolder folder;
};

TEST_P(QuestionEncoding, IsDecidedFromTheBytes) {
    const EncodingCase& c = GetParam();
    WriteBytes(folder / "q.txt", c.bytes);
    for (const std::size_t maxLines : {kGameLineCapacity, kUnlimitedLines}) {
        const QuestionLoad load = LoadQuestionLines(folder / "q.txt", maxLines);
        ASSERT_EQ(load.status, LoadStatus::Ok);
        const TextEncoding expected =
            maxLines == kUnlimitedLines ? c.wholeFileEncoding.value_or(c.encoding) : c.encoding;
        EXPECT_EQ(load.encoding, expected) << "max lines " << maxLines;
        ASSERT_FALSE(load.lines.empty());
        EXPECT_EQ(load.lines.front(), c.firstLine);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, QuestionEncoding,
    testing::Values(
        EncodingCase{"ByteOrderMark", "\xEF\xBB\xBFq\r\na\r\n", TextEncoding::Utf8, "q"},
        EncodingCase{"Utf8Japanese", "東京駅\r\ntoukyou eki\r\n", TextEncoding::Utf8, "東京駅"},
        EncodingCase{"Cp932Japanese", "\x93\x8c\x8b\x9e\r\ntoukyou\r\n", TextEncoding::Cp932,
                     "\x93\x8c\x8b\x9e"},
        EncodingCase{"AsciiOnly", "tokyo\r\ntoukyou\r\n", TextEncoding::Cp932, "tokyo"},
        EncodingCase{"InvalidUtf8AfterValidLines", "東京\r\ntoukyou\r\n\x93\x8c\r\ntou\r\n",
                     TextEncoding::Cp932, "東京"},
        // The mark decides: code page 932 bytes after it are shown as UTF-8 would show them.
        EncodingCase{"MarkThenCp932Bytes", "\xEF\xBB\xBF\x93\x8c\r\ntou\r\n", TextEncoding::Utf8,
                     "\x93\x8c"},
        // Further on, the mark is a character like any other and decides nothing.
        EncodingCase{"MarkOnlyAtTheStartCounts",
                     "a\r\n\xEF\xBB\xBF"
                     "b\r\n\x93\x8c\r\n",
                     TextEncoding::Cp932, "a"},
        // Half-width katakana "ﾃｩ" in code page 932 are the UTF-8 bytes of "é".
        EncodingCase{"Cp932ThatIsValidUtf8", "\xC3\xA9\r\nte\r\n", TextEncoding::Utf8, "\xC3\xA9"},
        // A game decides from the lines it reads; a load of the whole file from all of them.
        EncodingCase{"InvalidPastTheGameLines", "東京\r\n" + AsciiLines(999) + "\x93\x8c\r\n",
                     TextEncoding::Utf8, "東京", TextEncoding::Cp932},
        EncodingCase{"MultiByteOnlyPastTheGameLines", AsciiLines(1000) + "東京\r\n",
                     TextEncoding::Cp932, "line", TextEncoding::Utf8}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
};

class Utf8Validity : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validity, AcceptsOnlyWellFormedSequences) {
    EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Validity,
    testing::Values(Utf8Case{"Empty", "", true}, Utf8Case{"Ascii", "abc ~", true},
                    Utf8Case{"TwoThreeFourBytes", "\xC3\xA9\xE6\x9D\xB1\xF0\x9F\x98\x80", true},
                    Utf8Case{"LoneContinuation", "\x80", false},
                    Utf8Case{"OverlongSlash", "\xC0\xAF", false},
                    Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", false},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                    Utf8Case{"PastU10FFFF", "\xF4\x90\x80\x80", false},
                    Utf8Case{"CutAtTheEnd", "a\xE6\x9D", false},
                    Utf8Case{"AsciiInsteadOfContinuation", "\xE6x\xB1", false}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

struct PrefixCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::size_t maxBytes;
    std::string prefix;
};

class WholeCharacters : public testing::TestWithParam<PrefixCase> {};

TEST_P(WholeCharacters, CutNeverSplitsACharacter) {
    EXPECT_EQ(WholeCharacterPrefix(GetParam().bytes, GetParam().encoding, GetParam().maxBytes),
              GetParam().prefix);
}

// "東京" in code page 932 is 93 8C 8B 9E; 0x8C and 0x9E are also lead bytes, so only counting
// from the start tells a trail byte from a lead.
INSTANTIATE_TEST_SUITE_P(
    Cuts, WholeCharacters,
    testing::Values(
        PrefixCase{"ShortTextIsWhole", "ab", TextEncoding::Cp932, 2, "ab"},
        PrefixCase{"Cp932CutInAPair", "\x93\x8C\x8B\x9E", TextEncoding::Cp932, 3, "\x93\x8C"},
        PrefixCase{"Cp932TrailThatLooksLikeALead", "a\x93\x8C\x8B\x9E", TextEncoding::Cp932, 4,
                   "a\x93\x8C"},
        PrefixCase{"Cp932OnAPairBoundary", "\x93\x8C\x8B\x9E", TextEncoding::Cp932, 2, "\x93\x8C"},
        PrefixCase{"Utf8CutInASequence", "a東京", TextEncoding::Utf8, 6, "a東"},
        PrefixCase{"Utf8NothingWholeFits", "東", TextEncoding::Utf8, 2, ""}),
    [](const testing::TestParamInfo<PrefixCase>& info) { return std::string(info.param.name); });

}  // namespace
