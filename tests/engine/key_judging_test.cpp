#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/key_message.h"
#include "tests/engine/support/game_fixture.h"

namespace {

struct Key {
    std::uint32_t code;
    bool shift = false;
};

constexpr std::uint32_t kA = 'A';
constexpr std::uint32_t kB = 'B';

struct JudgeCase {
    const char* name;
    std::string answer;
    std::vector<Key> keys;
    std::string typed;
    std::int32_t hits;
    std::int32_t misses;
};

// A game of one pair, its answer line given by the test, with the first question on screen.
class OnePairGame : public GameFixture {
  protected:
    void StartWithAnswer(const std::string& answer) {
        WriteQuestions("question\r\n" + answer + "\r\n");
        MakeGame(std::vector<std::uint32_t>{0});
        KeyDown(VK_SPACE);
        ASSERT_EQ(Record().m_bPlaying, 1);
        frontEnd.Clear();
    }
};

class KeyJudging : public OnePairGame, public testing::WithParamInterface<JudgeCase> {};

TEST_P(KeyJudging, JudgesEachKeyAgainstTheAnswerLine) {
    const JudgeCase& c = GetParam();
    StartWithAnswer(c.answer);
    for (const Key& key : c.keys) {
        KeyDown(key.code, key.shift);
    }
    EXPECT_EQ(game->Typed(), c.typed);
    EXPECT_EQ(Record().m_nHit, c.hits);
    EXPECT_EQ(Record().m_nMiss, c.misses);
    EXPECT_EQ(std::count(frontEnd.calls.begin(), frontEnd.calls.end(), "Beep 100 100"), c.misses);
    EXPECT_EQ(Record().m_nAsked, 1) << "no key but an accepted Enter moves on";
    if (!c.keys.empty() && c.keys.back().code != VK_SHIFT) {
        EXPECT_EQ(frontEnd.lastTyped, c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyJudging,
    testing::Values(JudgeCase{"HitsExtendTheText", "ab", {{kA}, {kB}}, "ab", 2, 0},
                    JudgeCase{"WrongFirstKeyKeepsTheTextEmpty", "ab", {{kB}}, "", 0, 1},
                    JudgeCase{"UpperCaseNeedsShift", "Ab", {{kA}, {kA, true}, {kB}}, "Ab", 2, 1},
                    JudgeCase{"ShiftedDigitIsASymbol", "!1", {{'1', true}, {'1'}}, "!1", 2, 0},
                    // Enter before the line is whole is judged as the space its code gives.
                    JudgeCase{"UnacceptedEnterTypesASpace", "a b", {{kA}, {VK_RETURN}}, "a ", 2, 0},
                    JudgeCase{"UnacceptedEnterMisses", "ab", {{kA}, {VK_RETURN}}, "a", 1, 1},
                    JudgeCase{"WholeLineRefusesMore", "a", {{kA}, {kA}, {VK_SPACE}}, "a", 1, 2},
                    JudgeCase{"SpaceInAGameIsASpace", " x", {{VK_SPACE}}, " ", 1, 0},
                    JudgeCase{"KeypadInputMethodAndHighCodesGiveSpaces",
                              "    ",
                              {{96}, {229}, {230}, {255}},
                              "    ",
                              4,
                              0},
                    JudgeCase{"CtrlAndEscAreSpaces", "a", {{VK_CONTROL}, {VK_ESCAPE}}, "", 0, 2},
                    // A NUL inside the stored line ends what is compared.
                    JudgeCase{"NulEndsTheAnswer", std::string("a\0b", 3), {{kA}, {kB}}, "a", 1, 1},
                    JudgeCase{
                        "ShiftAloneIsNeverJudged", "a", {{VK_SHIFT, true}, {VK_SHIFT}}, "", 0, 0}),
    [](const testing::TestParamInfo<JudgeCase>& info) { return std::string(info.param.name); });

TEST_F(OnePairGame, MissDrawsTheOldTextAsAMissThenBeeps) {
    StartWithAnswer("ab");
    KeyDown(kB);
    KeyDown(kA);
    EXPECT_EQ(frontEnd.calls,
              (std::vector<std::string>{"DrawTyped miss:", "Beep 100 100", "DrawTyped hit:a"}));
}

TEST_F(OnePairGame, MessagesOtherThanKeyDownAreNotJudged) {
    StartWithAnswer("a");
    game->PreTranslateMessage({WM_KEYUP, kA});
    game->PreTranslateMessage({WM_SYSKEYDOWN, kA});
    game->PreTranslateMessage({WM_SYSKEYDOWN, VK_F10});
    game->PreTranslateMessage({0x0102, 'a'});
    EXPECT_TRUE(frontEnd.calls.empty());
    EXPECT_EQ(Record().m_nMiss, 0);
}

struct EnterCase {
    const char* name;
    std::string answer;
    std::vector<std::uint32_t> keysBefore;
    std::int32_t hits;
    std::int32_t misses;
};

class AcceptedEnterCases : public OnePairGame, public testing::WithParamInterface<EnterCase> {};

TEST_P(AcceptedEnterCases, MovesOnWithoutCounting) {
    const EnterCase& c = GetParam();
    StartWithAnswer(c.answer);
    for (const std::uint32_t key : c.keysBefore) {
        KeyDown(key);
    }
    frontEnd.Clear();
    KeyDown(VK_RETURN);
    EXPECT_EQ(frontEnd.calls, (std::vector<std::string>{"DrawTransition", "DrawQuestion"}));
    EXPECT_EQ(game->Typed(), "");
    EXPECT_EQ(Record().m_nHit, c.hits);
    EXPECT_EQ(Record().m_nMiss, c.misses);
    EXPECT_EQ(Record().m_nAsked, 2);
    EXPECT_EQ(Record().m_nRemain, 19);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AcceptedEnterCases,
    testing::Values(EnterCase{"WholeLine", "ab", {kA, kB}, 2, 0},
                    // An empty answer line is whole before any key; every other key misses.
                    EnterCase{"EmptyAnswerLine", "", {kA}, 0, 1},
                    EnterCase{
                        "TrailingSpacesTypedWithEnter", "a  ", {kA, VK_RETURN, VK_SPACE}, 3, 0},
                    EnterCase{"LineEndsAtItsNul", std::string("a\0b", 3), {kA}, 1, 0}),
    [](const testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.name); });

}  // namespace
