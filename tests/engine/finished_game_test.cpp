// The finished game the engine hands to its sink: key-by-key counts of known sequences, the
// figures and question times, and practice games.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/game/practice_weights.h"
#include "tests/engine/support/game_fixture.h"

namespace {

using Texts = std::vector<std::string>;

std::string KeyName(int code) {
    if (code == kEnterCharacter) {
        return "Enter";
    }
    return code == ' ' ? "Space" : std::string(1, static_cast<char>(code));
}

Texts DueAndMissed(const KeyCounts& keys) {
    Texts texts;
    for (int code = 0; code < KeyCounts::kDueCodes; ++code) {
        if (keys.due[code] != 0) {
            texts.push_back(KeyName(code) + " " + std::to_string(keys.due[code]) + "/" +
                            std::to_string(keys.missed[code]));
        }
    }
    return texts;
}

Texts Confusions(const KeyCounts& keys) {
    Texts texts;
    for (int due = 0; due < KeyCounts::kDueCodes; ++due) {
        for (int typed = 0; typed < KeyCounts::kTypedCodes; ++typed) {
            if (keys.confusions[due][typed] != 0) {
                texts.push_back(KeyName(due) + "<" + KeyName(typed) + " " +
                                std::to_string(keys.confusions[due][typed]));
            }
        }
    }
    return texts;
}

class FinishedGameTest : public GameFixture {
  protected:
    // '\n' is Enter; everything else goes through Type.
    void Keys(std::string_view keys) {
        for (char c : keys) {
            if (c == '\n') {
                KeyDown(VK_RETURN);
            } else {
                Type(std::string_view(&c, 1));
            }
        }
    }
};

struct KeySequence {
    const char* name;
    const char* answer;
    const char* keys;
    Texts dueAndMissed;
    Texts confusions;
};

void PrintTo(const KeySequence& row, std::ostream* out) {
    *out << row.name;
}

class KeyCounting : public FinishedGameTest, public testing::WithParamInterface<KeySequence> {};

TEST_P(KeyCounting, CountsWhatWasDueAndWhatCameInstead) {
    WriteQuestions(std::string("q\r\n") + GetParam().answer + "\r\n");
    WriteSettings("[QUESTION]\r\nMAX_Q=1\r\n");
    MakeGame(std::vector<std::uint32_t>{0});
    KeyDown(VK_SPACE);
    Keys(GetParam().keys);
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_EQ(DueAndMissed(sink.games[0].keys), GetParam().dueAndMissed);
    EXPECT_EQ(Confusions(sink.games[0].keys), GetParam().confusions);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyCounting,
    testing::Values(
        KeySequence{"AllRight", "abc", "abc\n", {"Enter 1/0", "a 1/0", "b 1/0", "c 1/0"}, {}},
        KeySequence{"MissThenHit", "ab", "xab\n", {"Enter 1/0", "a 2/1", "b 1/0"}, {"a<x 1"}},
        KeySequence{"SameMissTwice", "ab", "assb\n", {"Enter 1/0", "a 1/0", "b 3/2"}, {"b<s 2"}},
        KeySequence{"PastTheEnd", "ab", "abc\n", {"Enter 2/1", "a 1/0", "b 1/0"}, {"Enter<c 1"}},
        KeySequence{
            "EnterTooEarly", "ab", "a\nb\n", {"Enter 1/0", "a 1/0", "b 2/1"}, {"b<Space 1"}},
        KeySequence{"ShiftedLetter", "aB", "abB\n", {"Enter 1/0", "B 2/1", "a 1/0"}, {"B<b 1"}},
        KeySequence{"SpaceInTheAnswer",
                    "a b",
                    "a  b\n",
                    {"Enter 1/0", "Space 1/0", "a 1/0", "b 2/1"},
                    {"b<Space 1"}}),
    [](const testing::TestParamInfo<KeySequence>& info) { return std::string(info.param.name); });

TEST_F(FinishedGameTest, FiguresAndQuestionTimesOfEachGame) {
    WriteQuestions("one\r\nab\r\ntwo\r\ncd\r\n");
    WriteSettings("[QUESTION]\r\nMAX_Q=2\r\n");
    MakeGame(std::vector<std::uint32_t>{2, 0});
    KeyDown(VK_SPACE);
    Ticks(25);
    Keys("cxd\n");
    Ticks(35);
    Keys("ab\n");
    ASSERT_EQ(sink.games.size(), 1u);
    const FinishedGame& game = sink.games[0];
    EXPECT_EQ(sink.playingAtHandOver, std::vector<bool>{false});
    EXPECT_EQ(game.startedAt, "2026-12-22T08:00:01Z");
    EXPECT_EQ(game.seconds, frontEnd.results[0].fTime);
    EXPECT_EQ(game.questions, 2);
    EXPECT_EQ(game.hits, 4);
    EXPECT_EQ(game.misses, 1);
    EXPECT_EQ(game.accuracy, 80.0f);
    EXPECT_NEAR(game.kpm, 40.0, 1e-3);
    EXPECT_EQ(game.score, frontEnd.results[0].nTotal);
    EXPECT_EQ(game.grade, 0);
    EXPECT_EQ(game.mode, "strict");
    EXPECT_FALSE(game.practice);
    ASSERT_EQ(game.questionTimes.size(), 2u);
    EXPECT_EQ(game.questionTimes[0].question, "two");
    EXPECT_EQ(game.questionTimes[0].answer, "cd");
    EXPECT_NEAR(game.questionTimes[0].seconds, 2.5f, 1e-4);
    EXPECT_EQ(game.questionTimes[0].misses, 1);
    EXPECT_EQ(game.questionTimes[1].answer, "ab");
    EXPECT_NEAR(game.questionTimes[1].seconds, 3.5f, 1e-4);
    EXPECT_EQ(game.questionTimes[1].misses, 0);

    // The next game counts from nothing; the random source now gives the first pair only.
    KeyDown(VK_SPACE);
    Keys("ab\nab\n");
    ASSERT_EQ(sink.games.size(), 2u);
    EXPECT_EQ(sink.games[1].startedAt, "2026-12-22T08:00:02Z");
    EXPECT_EQ(DueAndMissed(sink.games[1].keys), (Texts{"Enter 2/0", "a 2/0", "b 2/0"}));
    EXPECT_EQ(sink.games[1].questionTimes.size(), 2u);
}

TEST_F(FinishedGameTest, GameOfOtherSpellingsCountsTheSpellingBeingTyped) {
    WriteQuestions("q\r\nshinbun\r\n");
    WriteSettings("[QUESTION]\r\nMAX_Q=1\r\n[OPTION]\r\nROMAJI=1\r\n");
    MakeGame(std::vector<std::uint32_t>{0});
    KeyDown(VK_SPACE);
    // "si" for "shi", then a miss where the b after "sin" is wanted.
    Keys("sinzbun\n");
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_EQ(sink.games[0].mode, "romaji");
    EXPECT_EQ(Confusions(sink.games[0].keys), Texts{"b<z 1"});
    EXPECT_EQ(DueAndMissed(sink.games[0].keys),
              (Texts{"Enter 1/0", "b 2/1", "i 1/0", "n 2/0", "s 1/0", "u 1/0"}));
}

TEST_F(FinishedGameTest, RankedGameCarriesItsGrade) {
    WriteQuestions("q\r\na\r\n");
    MakeGame(std::vector<std::uint32_t>{0});
    KeyDown(VK_SPACE);
    for (int question = 0; question < 20; ++question) {
        Keys("a\n");
    }
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_EQ(sink.games[0].grade, frontEnd.results[0].nGrade);
    EXPECT_GE(sink.games[0].grade, 1);
    EXPECT_EQ(frontEnd.rankings.size(), 1u);
}

TEST_F(FinishedGameTest, PracticeGameIsScoredButNeverRanked) {
    WriteQuestions("q\r\na\r\n");
    MakeGame(std::vector<std::uint32_t>{0});
    game->OnPracticeStart("a");
    EXPECT_TRUE(game->IsPractice());
    for (int question = 0; question < 20; ++question) {
        Keys("a\n");
    }
    EXPECT_FALSE(game->IsPractice());
    ASSERT_EQ(frontEnd.results.size(), 1u);
    EXPECT_TRUE(frontEnd.rankings.empty());
    EXPECT_FALSE(std::filesystem::exists(paths.settings)) << "the ranking is never written";
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_TRUE(sink.games[0].practice);
    EXPECT_EQ(sink.games[0].grade, 0);
    EXPECT_EQ(sink.games[0].score, frontEnd.results[0].nTotal);
}

TEST_F(FinishedGameTest, PracticeDrawsPairsByTheirWeights) {
    WriteQuestions("q0\r\naa\r\nq1\r\nzz\r\nq2\r\nbb\r\n");
    WriteSettings("[QUESTION]\r\nMAX_Q=4\r\n");
    // Weights 1, 4, 1: draws 0, 1, 4 and 5 of the six fall on pairs 0, 1, 1 and 2.
    MakeGame(std::vector<std::uint32_t>{6, 7, 10, 11});
    game->OnPracticeStart("z");
    Keys("aa\nzz\nzz\n");
    EXPECT_EQ(frontEnd.questionsShown, (Texts{"0:q0", "2:q1", "2:q1", "4:q2"}));
}

TEST_F(FinishedGameTest, PracticeNeverDrawsAPairNoKeyTypes) {
    // The middle answer is full-width, so the weights are those of the outer pairs, 1 and 4.
    WriteQuestions("q0\r\naa\r\nq1\r\n\x82\x9A\x82\x9A\r\nq2\r\nzz\r\n");
    WriteSettings("[QUESTION]\r\nMAX_Q=3\r\n");
    MakeGame(std::vector<std::uint32_t>{5, 1, 4});
    game->OnPracticeStart("z");
    Keys("aa\nzz\nzz\n");
    EXPECT_EQ(frontEnd.questionsShown, (Texts{"0:q0", "4:q2", "4:q2"}));
}

TEST_F(FinishedGameTest, QuestionTimesKeepTheFilesEncodingAndTheBeginningOfLongLines) {
    std::string longQuestion;
    for (int i = 0; i < 400; ++i) {
        longQuestion += "東";
    }
    WriteQuestions(longQuestion + "\r\nab\r\n");
    WriteSettings("[QUESTION]\r\nMAX_Q=1\r\n");
    MakeGame(std::vector<std::uint32_t>{0});
    KeyDown(VK_SPACE);
    Keys("ab\n");
    ASSERT_EQ(sink.games.size(), 1u);
    const FinishedGame& finished = sink.games[0];
    EXPECT_EQ(finished.encoding, TextEncoding::Utf8);
    ASSERT_EQ(finished.questionTimes.size(), 1u);
    // 341 whole characters of three bytes; the next one would pass the limit.
    EXPECT_EQ(finished.questionTimes[0].question, longQuestion.substr(0, 1023));
    EXPECT_EQ(finished.questionTimes[0].answer, "ab");
}

struct WeightCase {
    const char* name;
    std::vector<std::string> lines;
    std::string weakKeys;
    std::vector<std::uint32_t> weights;
};

void PrintTo(const WeightCase& row, std::ostream* out) {
    *out << row.name;
}

class PracticeWeightsTest : public testing::TestWithParam<WeightCase> {};

TEST_P(PracticeWeightsTest, EachWeakKeyInTheAnswerAddsThree) {
    EXPECT_EQ(PracticeWeights(GetParam().lines, GetParam().weakKeys), GetParam().weights);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PracticeWeightsTest,
    testing::Values(WeightCase{"NoWeakKeys", {"q", "abc", "q", "def"}, "", {1, 1}},
                    WeightCase{"OneKey", {"q", "abc", "q", "def"}, "e", {1, 4}},
                    WeightCase{"RepeatsCountOnce", {"q", "eee", "q", "fe"}, "ef", {4, 7}},
                    WeightCase{"QuestionLineIgnored", {"e", "abc"}, "e", {1}},
                    WeightCase{"UnpairedLastLine", {"q", "e", "e"}, "e", {4}}),
    [](const testing::TestParamInfo<WeightCase>& info) { return std::string(info.param.name); });

}  // namespace
