// A drill's game: questions made of chosen words, asked in order, judged as the options say,
// never graded or ranked, and kept in the history as a drill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/settings.h"
#include "engine/base/text_encoding.h"
#include "engine/game/drill_pair_source.h"
#include "engine/kana/kana_keys.h"
#include "engine/kana/kana_line.h"
#include "tests/engine/support/game_fixture.h"

namespace {

// Spelled as the word list spells its readings: ん before a vowel, y or n is nn.
const std::vector<DrillWord> kWords = {
    {"単位", "たんい", "tanni", {}, 4},       {"店員", "てんいん", "tennin", {}, 2},
    {"原因", "げんいん", "gennin", {}, 5},    {"今夜", "こんや", "konnya", {}, 2},
    {"勉強", "べんきょう", "benkyou", {}, 3}, {"すし", "すし", "sushi", {}, 0},
};

std::vector<DrillQuestion> Questions(int count) {
    std::vector<DrillQuestion> questions;
    for (int i = 0; i < count; ++i) {
        questions.push_back({&kWords[i % kWords.size()], &kWords[(i + 1) % kWords.size()],
                             &kWords[(i + 2) % kWords.size()]});
    }
    return questions;
}

class DrillGame : public GameFixture {
  protected:
    void Start(std::string_view settings, int questions = kDrillQuestions) {
        WriteQuestions("東京\ntoukyou\n");
        WriteSettings(settings);
        MakeGame(std::vector<std::uint32_t>{0});
        game->OnDrillStart(MakeDrillQuestions(Questions(questions)));
    }

    void PlayThrough(bool kana) {
        for (int question = 0; question < 100 && Record().m_bPlaying != 0; ++question) {
            Ticks(3);
            if (kana) {
                const std::string strokes = ReadKanaKeystrokes(game->AnswerLine()).value_or("");
                ASSERT_FALSE(strokes.empty()) << game->AnswerLine();
                for (const char stroke : strokes) {
                    const PhysicalKeystroke key = PhysicalKeyOf(stroke);
                    KeyDown(key.virtualKey, key.shift);
                }
            } else {
                Type(game->AnswerLine());
            }
            KeyDown(VK_RETURN);
        }
    }
};

TEST_F(DrillGame, AsksTheWordsInOrderAsUtf8LinesAndKeepsTheGameAsADrill) {
    Start("");
    ASSERT_EQ(Record().m_bPlaying, 1);
    EXPECT_EQ(game->Encoding(), TextEncoding::Utf8);
    EXPECT_EQ(Record().m_nMaxQ, kDrillQuestions);
    EXPECT_EQ(game->QuestionLine(), "単位 店員 原因");
    EXPECT_EQ(game->AnswerLine(), "tanni tennin gennin");
    PlayThrough(false);
    ASSERT_EQ(sink.games.size(), 1u);
    const FinishedGame& finished = sink.games.front();
    EXPECT_EQ(finished.lesson, kDrillLesson);
    EXPECT_EQ(finished.questions, kDrillQuestions);
    EXPECT_EQ(finished.encoding, TextEncoding::Utf8);
    EXPECT_EQ(finished.misses, 0);
    EXPECT_FALSE(finished.practice);
    ASSERT_EQ(finished.questionTimes.size(), static_cast<std::size_t>(kDrillQuestions));
    EXPECT_EQ(finished.questionTimes[1].question, "店員 原因 今夜");
    EXPECT_EQ(finished.questionTimes[1].answer, "tennin gennin konnya");
    // The free game's count comes back for the next start.
    EXPECT_EQ(Record().m_nMaxQ, kDefaultMaxQ);
}

// A drill as long as a ranked game still gets no grade and leaves the ranking alone.
TEST_F(DrillGame, IsNeverGradedNorRankedNorHeldAgainstALesson) {
    Start("[OPTION]\r\nLESSON=romaji/01.txt\r\n", kRankedQuestions);
    PlayThrough(false);
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_EQ(sink.games.front().grade, 0);
    EXPECT_EQ(sink.games.front().lesson, kDrillLesson);
    EXPECT_EQ(game->LastOutcome(), GameOutcome::Unranked);
    EXPECT_EQ(ReadScores(paths.settings), ReadScores(folder / "none.ini"));
    for (const std::string& call : frontEnd.calls) {
        EXPECT_FALSE(call.starts_with("DrawRanking")) << call;
        EXPECT_FALSE(call.starts_with("ShowLessonResult")) << call;
    }
}

TEST_F(DrillGame, IsRefusedWhileAGameRuns) {
    Start("");
    game->OnDrillStart(MakeDrillQuestions({{&kWords[5]}}));
    EXPECT_EQ(game->QuestionLine(), "単位 店員 原因");
    EXPECT_EQ(Record().m_nMaxQ, kDrillQuestions);
}

struct JudgingCase {
    const char* name;
    const char* settings;
    bool kana;
};

class DrillJudging : public DrillGame, public testing::WithParamInterface<JudgingCase> {};

// Every way of judging plays the drill through clean: kana input reads its kana line from the
// romaji, the alternative spellings accept the first spelling.
TEST_P(DrillJudging, PlaysEveryQuestionCleanly) {
    Start(GetParam().settings);
    PlayThrough(GetParam().kana);
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_EQ(sink.games.front().misses, 0);
    EXPECT_EQ(sink.games.front().questions, kDrillQuestions);
}

INSTANTIATE_TEST_SUITE_P(Modes, DrillJudging,
                         testing::Values(JudgingCase{"Strict", "", false},
                                         JudgingCase{"Romaji", "[OPTION]\r\nROMAJI=1\r\n", false},
                                         JudgingCase{"Kana", "[OPTION]\r\nKANA=1\r\n", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrillGame, TheRomajiJudgeAcceptsAnotherSpellingOfTheSameWords) {
    Start("[OPTION]\r\nROMAJI=1\r\n");
    Type("taxni texnixn gexnixn");
    KeyDown(VK_RETURN);
    EXPECT_EQ(Record().m_nMiss, 0);
    EXPECT_EQ(game->QuestionLine(), "店員 原因 今夜");
}

// Kana input types each word's reading, with or without the question beside the answer, where
// the particles of a question could change what is read.
TEST(DrillKanaLine, ReadsEachWordsReadingFromItsRomaji) {
    for (const DrillWord& word : kWords) {
        const std::u32string reading = DecodeUtf8(word.reading);
        EXPECT_EQ(ReadKanaLine(word.romaji), reading) << word.romaji;
        EXPECT_EQ(ReadKanaLine(word.romaji, word.written, TextEncoding::Utf8), reading)
            << word.romaji;
    }
    const GameQuestions line = MakeDrillQuestions({{&kWords[0], &kWords[3], &kWords[1]}});
    EXPECT_EQ(ReadKanaLine(line.lines[1], line.lines[0], TextEncoding::Utf8),
              U"たんいこんやてんいん");
}

}  // namespace
