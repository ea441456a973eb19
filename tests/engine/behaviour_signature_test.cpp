// The behaviour signature's replays: the same bytes on every run, and every way to play really
// played, so that a recorded figure stands for the game and not for a replay that stopped short.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "bench/engine/behaviour_signature.h"

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// The first line where the traces part, so that a failure names the call that changed.
std::string FirstDifference(std::string_view a, std::string_view b) {
    const std::vector<std::string_view> linesA = Lines(a);
    const std::vector<std::string_view> linesB = Lines(b);
    for (std::size_t i = 0; i < std::max(linesA.size(), linesB.size()); ++i) {
        const std::string_view lineA = i < linesA.size() ? linesA[i] : "(none)";
        const std::string_view lineB = i < linesB.size() ? linesB[i] : "(none)";
        if (lineA != lineB) {
            return "line " + std::to_string(i + 1) + ": " + std::string(lineA) + " | " +
                   std::string(lineB);
        }
    }
    return {};
}

// What one finished game was: its judging, practice and lesson.
std::string KindOf(const FinishedGame& game) {
    return game.mode + (game.practice ? " practice" : "") +
           (game.lesson.empty() ? "" : " " + game.lesson);
}

TEST(BehaviourSignature, TwoReplaysWriteTheSameTraces) {
    const std::vector<WayReplay> first = ReplayEveryWay();
    const std::vector<WayReplay> second = ReplayEveryWay();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].name);
        EXPECT_EQ(first[i].name, second[i].name);
        EXPECT_EQ(FirstDifference(first[i].trace, second[i].trace), "");
    }
    EXPECT_EQ(BehaviourSignature(first), BehaviourSignature(second));
}

struct WayGames {
    const char* way;
    std::vector<std::string> games;
};

TEST(BehaviourSignature, EveryWayFinishesTheGamesItIsMeantToPlay) {
    const std::vector<WayGames> expected = {
        {"strict", {"strict", "strict"}},
        {"layout", {"strict"}},
        {"other spellings", {"romaji", "romaji"}},
        {"kana", {"kana", "kana"}},
        {"lesson in order", {"strict romaji/01.txt", "strict romaji/01.txt"}},
        {"lesson at random", {"strict lessons/mine.txt", "strict lessons/mine.txt"}},
        {"kana lesson", {"kana kana/01.txt", "kana kana/01.txt"}},
        {"weak-key practice", {"strict practice", "strict romaji/01.txt"}},
        {"kana weak-key practice", {"kana practice", "kana"}},
        {"refused starts", {"strict"}},
        {"every way in turn",
         {"strict", "romaji", "kana", "kana practice", "kana kana/01.txt", "romaji romaji/01.txt",
          "romaji practice", "romaji"}},
    };
    const std::vector<WayReplay> ways = ReplayEveryWay();
    ASSERT_EQ(ways.size(), expected.size());
    for (std::size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(ways[i].name);
        EXPECT_EQ(ways[i].name, expected[i].way);
        EXPECT_EQ(ways[i].failure, "");
        std::vector<std::string> kinds;
        for (const FinishedGame& game : ways[i].games) {
            kinds.push_back(KindOf(game));
        }
        EXPECT_EQ(kinds, expected[i].games);
    }
}

}  // namespace
