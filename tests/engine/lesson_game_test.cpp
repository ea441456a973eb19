// A game played from the current lesson: its pairs in its own order and count, its pass line,
// no grade and no ranking, and the lesson named in the finished game.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/settings.h"
#include "engine/kana/kana_keys.h"
#include "engine/lessons/lesson_option.h"
#include "engine/lessons/lesson_outcome.h"
#include "tests/engine/support/game_fixture.h"

namespace {

// Answers the next lesson from a list, the way the program answers it from the history.
class ListedProgress : public ILessonProgress {
  public:
    std::vector<std::string> passed;
    std::vector<std::pair<std::string, std::string>> course;
    std::vector<std::string> asked;
    // The answer for a lesson the judging cannot play.
    std::optional<LessonChoice> forJudging;

    std::optional<LessonChoice> NextLesson(const std::string& passedLesson) override {
        asked.push_back(passedLesson);
        for (const auto& [name, title] : course) {
            if (name != passedLesson &&
                std::find(passed.begin(), passed.end(), name) == passed.end()) {
                return LessonChoice{name, title};
            }
        }
        return std::nullopt;
    }

    std::optional<LessonChoice> LessonForJudging(const std::string&) override { return forJudging; }
};

constexpr const char* kLesson =
    "# title: ホームポジション\n# accuracy: 90\n# kpm: 60\n# questions: 4\n# order: file\n"
    "fj\nfj\ndk\ndk\nsl\nsl\n";

constexpr const char* kNextLesson = "# title: 上の段\n# order: file\nru\nru\n";

class LessonGame : public GameFixture {
  protected:
    void SetUp() override {
        paths.lessons = folder / "installed";
        std::filesystem::create_directories(paths.lessons / "romaji");
        WriteBytes(paths.lessons / "romaji" / "01.txt", kLesson);
        WriteBytes(paths.lessons / "romaji" / "02.txt", kNextLesson);
        WriteQuestions("東京\ntoukyou\n");
        WriteSettings("[OPTION]\r\nLESSON=romaji/01.txt\r\n");
        MakeGame(std::vector<std::uint32_t>{0});
        game->SetLessonProgress(&progress);
        progress.course = {{"romaji/01.txt", "ホームポジション"}, {"romaji/02.txt", "上の段"}};
    }

    // The message boxes shown so far, without their style.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const std::string& call : frontEnd.calls) {
            if (call.starts_with("ShowMessageBox ")) {
                messages.push_back(call.substr(15, call.rfind(' ') - 15));
            }
        }
        return messages;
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

TEST_F(LessonGame, PassingGameMakesTheNextLessonCurrentAndIsNeverRanked) {
    KeyDown(VK_SPACE);
    // 8 keys in 3 seconds from the first key: 160 keys a minute, every key right.
    PlayThrough(10);
    ASSERT_EQ(frontEnd.lessonResults.size(), 1u);
    const LessonOutcome& outcome = frontEnd.lessonResults[0];
    EXPECT_TRUE(outcome.passed);
    EXPECT_EQ(game->LastOutcome(), GameOutcome::LessonPassed);
    EXPECT_EQ(outcome.title, "ホームポジション");
    EXPECT_EQ(progress.asked, (std::vector<std::string>{"romaji/01.txt"}));
    EXPECT_EQ(LessonResultLine(outcome),
              "合格です。スペース キーで次のレッスン「上の段」を始めます。");
    EXPECT_EQ(ReadCurrentLesson(paths.settings), "romaji/02.txt");
    ASSERT_EQ(frontEnd.results.size(), 1u);
    EXPECT_FALSE(frontEnd.results[0].bRanked);
    EXPECT_TRUE(frontEnd.rankings.empty());
    EXPECT_EQ(ReadBytes(paths.settings).find("[SCORE"), std::string::npos)
        << "no ranking is stored";
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_EQ(sink.games[0].lesson, "romaji/01.txt");
    EXPECT_EQ(sink.games[0].grade, 0);
    EXPECT_EQ(sink.games[0].questions, 4);
}

// Space on the results screen: the next lesson after a pass, the same one again after a fail.
struct SpaceAfterResultsCase {
    const char* name;
    int ticksPerQuestion;
    const char* nextQuestion;
    const char* current;
};

class SpaceAfterResults : public LessonGame,
                          public testing::WithParamInterface<SpaceAfterResultsCase> {};

TEST_P(SpaceAfterResults, StartsTheLessonTheLineNames) {
    KeyDown(VK_SPACE);
    PlayThrough(GetParam().ticksPerQuestion);
    ASSERT_EQ(Record().m_bPlaying, 0);
    KeyDown(VK_SPACE);
    ASSERT_EQ(Record().m_bPlaying, 1);
    EXPECT_TRUE(game->IsLesson());
    EXPECT_EQ(game->QuestionLine(), GetParam().nextQuestion);
    EXPECT_EQ(ReadCurrentLesson(paths.settings), GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SpaceAfterResults,
    testing::Values(SpaceAfterResultsCase{"Passed", 10, "ru", "romaji/02.txt"},
                    // 8 keys in 45 seconds: 10 keys a minute, short of 60.
                    SpaceAfterResultsCase{"Failed", 150, "fj", "romaji/01.txt"}),
    [](const testing::TestParamInfo<SpaceAfterResultsCase>& info) { return info.param.name; });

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
    EXPECT_EQ(game->LastOutcome(), GameOutcome::LessonFailed);
    EXPECT_TRUE(progress.asked.empty());
    EXPECT_EQ(LessonResultLine(outcome),
              "不合格: 正確さ 88.8 % (目安 90 % 以上)、打鍵/分 26 (目安 60 以上)。");
    EXPECT_EQ(ReadCurrentLesson(paths.settings), "romaji/01.txt");
}

// The clock of a lesson waits for the first key, so the reading of the first question is not
// held against the keys-a-minute target; the usual game counts from the first question.
struct ClockStartCase {
    const char* name;
    const char* lesson;
    float seconds;
};

class ClockStart : public LessonGame, public testing::WithParamInterface<ClockStartCase> {};

TEST_P(ClockStart, CountsFromTheFirstKeyInALessonOnly) {
    ASSERT_TRUE(WriteCurrentLesson(paths.settings, GetParam().lesson));
    KeyDown(VK_SPACE);
    Ticks(50);
    for (int question = 0; question < 100 && Record().m_bPlaying != 0; ++question) {
        Type(game->AnswerLine());
        Ticks(10);
        KeyDown(VK_RETURN);
    }
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_NEAR(sink.games[0].seconds, GetParam().seconds, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Games, ClockStart,
                         testing::Values(ClockStartCase{"Lesson", "romaji/01.txt", 4.0f},
                                         ClockStartCase{"FreePractice", "", 25.0f}),
                         [](const testing::TestParamInfo<ClockStartCase>& info) {
                             return info.param.name;
                         });

// The line below the score sheet, from the figures against the targets. Figures are cut, never
// rounded up to a target they missed.
struct ResultLineCase {
    const char* name;
    LessonOutcome outcome;
    const char* line;
};

LessonOutcome Outcome(double accuracyTarget, double kpmTarget, double accuracy, double kpm) {
    LessonOutcome outcome;
    outcome.accuracyTarget = accuracyTarget;
    outcome.kpmTarget = kpmTarget;
    outcome.accuracy = accuracy;
    outcome.kpm = kpm;
    return outcome;
}

LessonOutcome Passed(std::optional<std::string> next, bool current) {
    LessonOutcome outcome = Outcome(95, 120, 99, 130);
    outcome.passed = true;
    outcome.next = std::move(next);
    outcome.nextIsCurrent = current;
    return outcome;
}

class ResultLine : public testing::TestWithParam<ResultLineCase> {};

TEST_P(ResultLine, NamesEachTargetMissedAndReached) {
    EXPECT_EQ(LessonResultLine(GetParam().outcome), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ResultLine,
    testing::Values(
        // 98.2 % is kept in a float as 98.199997, which must not read as 98.1.
        ResultLineCase{
            "SpeedMissed", Outcome(95, 120, 98.2f, 104.9),
            "不合格: 打鍵/分 104 (目安 120 以上)。正確さ 98.2 % (目安 95 % 以上) は達成。"},
        ResultLineCase{
            "AccuracyMissed", Outcome(95, 120, 93.19, 120),
            "不合格: 正確さ 93.1 % (目安 95 % 以上)。打鍵/分 120 (目安 120 以上) は達成。"},
        ResultLineCase{"BothMissed", Outcome(97.5, 120, 93.1f, 119.99),
                       "不合格: 正確さ 93.1 % (目安 97.5 % 以上)、打鍵/分 119 (目安 120 以上)。"},
        ResultLineCase{
            "JustShortOfTheAccuracy", Outcome(95, 60, 94.99f, 300),
            "不合格: 正確さ 94.9 % (目安 95 % 以上)。打鍵/分 300 (目安 60 以上) は達成。"},
        ResultLineCase{"PassedWithTheNextCurrent", Passed("上の段", true),
                       "合格です。スペース キーで次のレッスン「上の段」を始めます。"},
        // The settings could not be written: the next lesson is named, but Space does not
        // start it.
        ResultLineCase{"PassedWithTheNextNotStored", Passed("上の段", false),
                       "合格です。次のレッスン: 上の段"},
        ResultLineCase{"PassedTheLast", Passed(std::nullopt, false),
                       "合格です。すべてのレッスンに合格しました。"}),
    [](const testing::TestParamInfo<ResultLineCase>& info) { return info.param.name; });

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

TEST_F(LessonGame, MissingLessonIsNamedAndFreePracticeBecomesCurrent) {
    ASSERT_TRUE(WriteCurrentLesson(paths.settings, "lessons/gone.txt"));
    KeyDown(VK_SPACE);
    EXPECT_EQ(Record().m_bPlaying, 0);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "レッスン「lessons/gone.txt」のファイルがありません。自由練習にします。"}));
    EXPECT_EQ(ReadCurrentLesson(paths.settings), "");
    KeyDown(VK_SPACE);
    EXPECT_FALSE(game->IsLesson());
    EXPECT_EQ(game->QuestionLine(), "東京");
}

// A hand-edited name outside the lessons' folders is free practice: no file of it is read.
class NameOutsideTheLessons : public LessonGame, public testing::WithParamInterface<const char*> {};

TEST_P(NameOutsideTheLessons, GivesFreePractice) {
    WriteBytes(paths.lessons / "secret.txt", "# title: 秘密\nfj\nfj\n");
    WriteSettings(std::string("[OPTION]\r\nLESSON=") + GetParam() + "\r\n");
    EXPECT_EQ(game->CurrentLesson(), nullptr);
    KeyDown(VK_SPACE);
    EXPECT_FALSE(game->IsLesson());
    EXPECT_EQ(game->QuestionLine(), "東京");
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Names, NameOutsideTheLessons,
                         testing::Values("../../etc/passwd", "/etc/passwd", "romaji/../secret.txt",
                                         "secret.txt", "lessons/..", "lessons/"));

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
    ASSERT_TRUE(game->Judge().TypesKana());
    for (int question = 0; question < 10 && Record().m_bPlaying != 0; ++question) {
        while (!game->Judge().IsComplete()) {
            const PhysicalKeystroke key = PhysicalKeyOf(game->Judge().Due());
            KeyDown(key.virtualKey, key.shift);
        }
        KeyDown(VK_RETURN);
    }
    EXPECT_EQ(frontEnd.questionsShown, (std::vector<std::string>{"0:か", "4:し", "0:か"}));
    EXPECT_EQ(Record().m_nMiss, 0);
    ASSERT_EQ(sink.games.size(), 1u);
    EXPECT_EQ(sink.games[0].lesson, "romaji/01.txt");
}

// Kana input with a lesson it cannot ask: the course's lesson for kana input becomes current,
// and the box about the question file is kept for free practice.
TEST_F(LessonGame, KanaInputCannotAskTheLessonSoTheCourseOffersOne) {
    WriteSettings("[OPTION]\r\nLESSON=romaji/01.txt\r\nKANA=1\r\n");
    std::filesystem::create_directories(paths.lessons / "kana");
    WriteBytes(paths.lessons / "kana" / "01.txt", "# title: かなの一\nか\nka\n");
    progress.forJudging = LessonChoice{"kana/01.txt", "かなの一"};
    KeyDown(VK_SPACE);
    EXPECT_EQ(Record().m_bPlaying, 0);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"かな入力に合わせて、レッスン「かなの一」を選びました。"}));
    EXPECT_EQ(ReadCurrentLesson(paths.settings), "kana/01.txt");
    KeyDown(VK_SPACE);
    EXPECT_TRUE(game->IsLesson());
    EXPECT_EQ(game->QuestionLine(), "か");
}

TEST_F(LessonGame, KanaInputWithNoLessonToOfferGivesFreePractice) {
    WriteSettings("[OPTION]\r\nLESSON=romaji/01.txt\r\nKANA=1\r\n");
    KeyDown(VK_SPACE);
    EXPECT_EQ(Record().m_bPlaying, 0);
    EXPECT_EQ(
        Messages(),
        (std::vector<std::string>{"かな入力で出題できるレッスンがありません。自由練習にします。"}));
    EXPECT_EQ(ReadCurrentLesson(paths.settings), "");
}

}  // namespace
