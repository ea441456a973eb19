// Pairs whose answers no key types are never asked, and the rule matches the key tables.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/key_tables.h"
#include "engine/base/typeable_text.h"
#include "tests/engine/support/game_fixture.h"

namespace {

TEST(TypeableText, KeyTablesTypeExactlyThePrintableAscii) {
    std::set<char> typed;
    for (int i = 0; i < kKeyTableSize; ++i) {
        typed.insert(s_szKeyTable[i]);
        typed.insert(s_szShiftKeyTable[i]);
    }
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(typed.count(static_cast<char>(c)) == 1, IsTypeableCharacter(c)) << c;
    }
}

struct UntypeableCase {
    const char* name;
    std::string answer;
    std::size_t first;
};

class UntypeableByte : public testing::TestWithParam<UntypeableCase> {};

TEST_P(UntypeableByte, IsTheFirstByteNoKeyTypes) {
    EXPECT_EQ(FindUntypeableByte(GetParam().answer), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UntypeableByte,
    testing::Values(UntypeableCase{"Printable", " a~Z0 ", std::string_view::npos},
                    UntypeableCase{"Empty", "", std::string_view::npos},
                    UntypeableCase{"Tab", "ab\tc", 2}, UntypeableCase{"Del", "\x7f", 0},
                    UntypeableCase{"Kana", "a\x82\xa9", 1},
                    // The judging ends at a NUL, so nothing after it is ever typed.
                    UntypeableCase{"AfterANul", std::string("ab\0\x82", 4),
                                   std::string_view::npos}),
    [](const testing::TestParamInfo<UntypeableCase>& info) {
        return std::string(info.param.name);
    });

// Pairs 0 and 3 can be typed; 1 (full-width letter), 2 (tab) and 4 (kana) cannot, and the
// last line has no partner.
constexpr std::string_view kMixedFile =
    "q0\r\na0\r\nq1\r\n\x82\x60\r\nq2\r\na\tb\r\nq3\r\na3\r\nq4\r\nかな\r\nq5\r\n";

class TypeablePairs : public GameFixture {
  protected:
    void SetUp() override { WriteQuestions(kMixedFile); }
};

TEST_F(TypeablePairs, OnlyThoseArePickedAndTheFileIsUnchanged) {
    std::vector<std::uint32_t> random;
    for (std::uint32_t r = 0; r < 40; ++r) {
        random.push_back(r);
    }
    WriteSettings("[QUESTION]\nMAX_Q=40\n");
    MakeGame(random);
    KeyDown(VK_SPACE);
    EXPECT_EQ(Record().m_nLines, 11);
    while (Record().m_bPlaying != 0) {
        Type(game->AnswerLine());
        KeyDown(VK_RETURN);
    }
    // Two pairs, two slots each: values 0 and 1 take the first, 2 and 3 the second, and so on.
    std::vector<std::string> expected;
    for (std::uint32_t r = 0; r < 40; ++r) {
        expected.push_back(r % 4 < 2 ? "0:q0" : "6:q3");
    }
    EXPECT_EQ(frontEnd.questionsShown, expected);
    EXPECT_EQ(ReadBytes(paths.questions), kMixedFile);
}

TEST_F(TypeablePairs, AGameEndsEvenWhenMostPairsCannotBeTyped) {
    WriteSettings("[QUESTION]\nMAX_Q=3\n");
    MakeGame(std::vector<std::uint32_t>{2, 3, 1});
    KeyDown(VK_SPACE);
    for (const char* answer : {"a3", "a3", "a0"}) {
        ASSERT_EQ(game->AnswerLine(), answer);
        Type(answer);
        KeyDown(VK_RETURN);
    }
    EXPECT_EQ(Record().m_bPlaying, 0);
    EXPECT_EQ(frontEnd.results.size(), 1u);
}

}  // namespace
