// The key times of a finished game: scripted keys between clock ticks give known sums, counts
// and first misses per key, the first key of each question untimed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/support/game_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// "key ticks/timed/first missed" for every key that was timed, in code order.
Texts KeyTimeTexts(const KeyTimes& times) {
    Texts texts;
    for (int code = 0; code < KeyCounts::kDueCodes; ++code) {
        if (times.timed[code] != 0) {
            const std::string name =
                code == kEnterCharacter ? "Enter" : std::string(1, static_cast<char>(code));
            texts.push_back(name + " " + std::to_string(times.ticks[code]) + "/" +
                            std::to_string(times.timed[code]) + "/" +
                            std::to_string(times.firstMissed[code]));
        }
    }
    return texts;
}

struct KeyScript {
    const char* name;
    const char* answer;
    int questions;
    // '+' is one clock tick, '\n' is Enter, everything else is typed.
    const char* script;
    Texts times;
};

void PrintTo(const KeyScript& row, std::ostream* out) {
    *out << row.name;
}

class KeyTiming : public GameFixture, public testing::WithParamInterface<KeyScript> {
  protected:
    void Play(std::string_view script) {
        for (const char c : script) {
            if (c == '+') {
                Ticks(1);
            } else if (c == '\n') {
                KeyDown(VK_RETURN);
            } else {
                Type(std::string_view(&c, 1));
            }
        }
    }

    void StartGame(const KeyScript& row) {
        WriteQuestions(std::string("q\r\n") + row.answer + "\r\n");
        WriteSettings("[QUESTION]\r\nMAX_Q=" + std::to_string(row.questions) + "\r\n");
        MakeGame(std::vector<std::uint32_t>{0});
        KeyDown(VK_SPACE);
    }
};

TEST_P(KeyTiming, TimesEachKeyFromTheKeyAcceptedBeforeIt) {
    StartGame(GetParam());
    Play(GetParam().script);
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_EQ(KeyTimeTexts(sink.games[0].keyTimes), GetParam().times);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyTiming,
    testing::Values(
        // The wait before the first key is reading, not typing; the miss before c marks it.
        KeyScript{"Intervals", "abc", 1, "++a+++b+x++c+\n", {"Enter 1/1/0", "b 3/1/0", "c 3/1/1"}},
        KeyScript{"SameTickTakesNone", "ab", 1, "+++ab\n", {"Enter 0/1/0", "b 0/1/0"}},
        KeyScript{"RepeatedKeyAddsUp", "aaa", 1, "a+a++a\n", {"Enter 0/1/0", "a 3/2/0"}},
        KeyScript{"MissedFirstKeyIsNotTimed", "ab", 1, "++xxa+b\n", {"Enter 0/1/0", "b 1/1/0"}},
        KeyScript{"SeveralMissesMarkTheKeyOnce", "ab", 1, "a+xx+b\n", {"Enter 0/1/0", "b 2/1/1"}},
        // Each question starts untimed, however long the wait after the last Enter.
        KeyScript{"EachQuestionAfresh", "ab", 2, "a+b+\n++++a+b\n", {"Enter 1/2/0", "b 2/2/0"}},
        KeyScript{"KeyPastTheEndFallsOnEnter", "ab", 1, "a+bc+\n", {"Enter 1/1/1", "b 1/1/0"}}),
    [](const testing::TestParamInfo<KeyScript>& info) { return std::string(info.param.name); });

TEST_F(KeyTiming, NextGameTimesFromNothing) {
    const KeyScript row{"Twice", "ab", 1, "a++b\n", {"Enter 0/1/0", "b 2/1/0"}};
    StartGame(row);
    Play(row.script);
    KeyDown(VK_SPACE);
    Play(row.script);
    ASSERT_EQ(sink.games.size(), 2u);
    EXPECT_EQ(KeyTimeTexts(sink.games[1].keyTimes), row.times);
}

}  // namespace
