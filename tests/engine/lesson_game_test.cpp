// A game played from the current lesson: its pairs in its own order and count, its pass line,
// no grade and no ranking, and the lesson named in the finished game.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/kana/kana_keys.h"
#include "engine/lessons/lesson_option.h"
#include "engine/lessons/lesson_outcome.h"
#include "engine/settings.h"
#include "tests/engine/support/game_fixture.h"

namespace {

// Answers the next lesson from a list, the way the program answers it from the history.
class ListedProgress : public ILessonProgress {
  public:
    std::vector<std::string> passed;
    std::vector<std::pair<std::string, std::string>> course;
    std::vector<std::string> asked;

    std::optional<std::string> NextLessonTitle(const std::string& passedLesson) override {
        asked.push_back(passedLesson);
        for (const auto& [name, title] : course) {
            if (name != passedLesson &&
                std::find(passed.begin(), passed.end(), name) == passed.end()) {
                return title;
            }
        }
        return std::nullopt;
    }
};

constexpr const char* kLesson =
    "# title: ホームポジション\n# accuracy: 90\n# kpm: 60\n# questions: 4\n# order: file\n"
    "fj\nfj\ndk\ndk\nsl\nsl\n";

class LessonGame : public GameFixture {
  protected:
    void SetUp() override {
        paths.lessons = folder / "installed";
        std::filesystem::create_directories(paths.lessons / "romaji");
        WriteBytes(paths.lessons / "romaji" / "01.txt", kLesson);
        WriteQuestions("東京\ntoukyou\n");
        WriteSettings("[OPTION]\r\nLESSON=romaji/01.txt\r\n");
        MakeGame(std::vector<std::uint32_t>{0});
        game->SetLessonProgress(&progress);
        progress.course = {{"romaji/01.txt", "ホームポジション"}, {"romaji/02.txt", "上の段"}};
    }

    // Types every question shown, Ticks between, until the game ends.
    void PlayThrough(int ticksPerQuestion) {
        for (int question = 0; question < 100 && Record().m_bPlaying != 0; ++question) {
            Ticks(ticksPerQuestion);
            Type(game->AnswerLine());
            KeyDown(VK_RETURN);
        }
    }

    ListedProgress progress;
};

TEST_F(LessonGame, AsksThePairsInFileOrderAndStartsOverAfterTheLast) {
    KeyDown(VK_SPACE);
    EXPECT_EQ(Record().m_nMaxQ, 4);
    EXPECT_EQ(Record().m_nRemain, 4);
    EXPECT_TRUE(game->IsLesson());
    PlayThrough(10);
    EXPECT_EQ(frontEnd.questionsShown, (std::vector<std::string>{"0:fj", "2:dk", "4:sl", "0:fj"}));
    // Free practice's count is back for the next game.
    EXPECT_EQ(Record().m_nMaxQ, kDefaultMaxQ);
    EXPECT_FALSE(game->IsLesson());
}

TEST_F(LessonGame, PassingGameNamesTheNextLessonAndIsNeverRanked) {
    const std::string settings = ReadBytes(paths.settings);
    KeyDown(VK_SPACE);
    // 8 keys in 4 seconds: 120 keys a minute, every key right.
    PlayThrough(10);
    ASSERT_EQ(frontEnd.lessonResults.size(), 1u);
    const LessonOutcome& outcome = frontEnd.lessonResults[0];
    EXPECT_TRUE(outcome.passed);
    EXPECT_EQ(outcome.title, "ホームポジション");
    EXPECT_EQ(progress.asked, (std::vector<std::string>{"romaji/01.txt"}));
    EXPECT_EQ(LessonResultLine(outcome), "合格です。次のレッスン: 上の段");
    ASSERT_EQ(frontEnd.results.size(), 1u);
    EXPECT_FALSE(frontEnd.results[0].bRanked);
    EXPECT_TRUE(frontEnd.rankings.empty());
    EXPECT_EQ(ReadBytes(paths.settings), settings) << "no ranking is stored";
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_EQ(sink.games[0].lesson, "romaji/01.txt");
    EXPECT_EQ(sink.games[0].grade, 0);
    EXPECT_EQ(sink.games[0].questions, 4);
}

TEST_F(LessonGame, TwentyQuestionsOfALessonAreNotRankedEither) {
    WriteBytes(paths.lessons / "romaji" / "01.txt",
               "# questions: 20\n# order: random\nfj\nfj\ndk\ndk\n");
    KeyDown(VK_SPACE);
    PlayThrough(10);
    ASSERT_EQ(frontEnd.results.size(), 1u);
    EXPECT_EQ(frontEnd.results[0].nQuestions, 20);
    EXPECT_FALSE(frontEnd.results[0].bRanked);
    EXPECT_TRUE(frontEnd.rankings.empty());
    EXPECT_EQ(sink.games[0].grade, 0);
}

TEST_F(LessonGame, FailingGameShowsTheTargetsAndTheFigures) {
    KeyDown(VK_SPACE);
    // Slow: 8 keys in 18 seconds, 26.7 a minute, and one miss of 9 keys.
    KeyDown('Q');
    PlayThrough(45);
    ASSERT_EQ(frontEnd.lessonResults.size(), 1u);
    const LessonOutcome& outcome = frontEnd.lessonResults[0];
    EXPECT_FALSE(outcome.passed);
    EXPECT_TRUE(progress.asked.empty());
    EXPECT_EQ(LessonResultLine(outcome),
              "合格の目安: 正確さ 90 % 以上、打鍵/分 60 以上 (今回 88.8 %、26)");
}

TEST_F(LessonGame, LastLessonPassedSaysSo) {
    progress.passed = {"romaji/02.txt"};
    KeyDown(VK_SPACE);
    PlayThrough(10);
    ASSERT_EQ(frontEnd.lessonResults.size(), 1u);
    EXPECT_EQ(LessonResultLine(frontEnd.lessonResults[0]),
              "合格です。すべてのレッスンに合格しました。");
}

TEST_F(LessonGame, FreePracticeAsksTheQuestionFileWithoutALessonLine) {
    ASSERT_TRUE(WriteCurrentLesson(paths.settings, ""));
    KeyDown(VK_SPACE);
    EXPECT_FALSE(game->IsLesson());
    EXPECT_EQ(Record().m_nMaxQ, kDefaultMaxQ);
    EXPECT_EQ(game->QuestionLine(), "東京");
    PlayThrough(10);
    EXPECT_TRUE(frontEnd.lessonResults.empty());
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_EQ(sink.games[0].lesson, "");
    EXPECT_EQ(frontEnd.rankings.size(), 1u);
}

TEST_F(LessonGame, WeakKeyPracticeKeepsToTheQuestionFile) {
    game->OnPracticeStart("t");
    EXPECT_FALSE(game->IsLesson());
    EXPECT_EQ(game->QuestionLine(), "東京");
}

TEST_F(LessonGame, LessonWithoutATypeablePairStartsNothing) {
    WriteBytes(paths.lessons / "romaji" / "01.txt", "# title: 空\nかな\nかな\n");
    KeyDown(VK_SPACE);
    EXPECT_EQ(Record().m_bPlaying, 0);
    EXPECT_TRUE(frontEnd.calls.back().starts_with("ShowMessageBox")) << frontEnd.calls.back();
}

TEST_F(LessonGame, CurrentLessonFollowsTheSettings) {
    const LessonFile* lesson = game->CurrentLesson();
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->header.title, "ホームポジション");
    ASSERT_TRUE(WriteCurrentLesson(paths.settings, ""));
    EXPECT_EQ(game->CurrentLesson(), nullptr);
}

// A kana game asks a lesson's pairs in its order, passing over those no kana keys type.
TEST_F(LessonGame, KanaGameOfALessonAsksOnlyThePairsKanaInputTypes) {
    WriteBytes(paths.lessons / "romaji" / "01.txt",
               "# title: かな\n# questions: 3\n# order: file\nか\nka\n東京\nTokyo\nし\nshi\n");
    WriteSettings("[OPTION]\r\nLESSON=romaji/01.txt\r\nKANA=1\r\n");
    KeyDown(VK_SPACE);
    ASSERT_NE(game->KanaJudge(), nullptr);
    for (int question = 0; question < 10 && Record().m_bPlaying != 0; ++question) {
        while (!game->KanaJudge()->IsComplete()) {
            const PhysicalKeystroke key = game->KanaJudge()->DueKey();
            KeyDown(key.virtualKey, key.shift);
        }
        KeyDown(VK_RETURN);
    }
    EXPECT_EQ(frontEnd.questionsShown, (std::vector<std::string>{"0:か", "4:し", "0:か"}));
    EXPECT_EQ(Record().m_nMiss, 0);
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_EQ(sink.games[0].lesson, "romaji/01.txt");
}

}  // namespace
