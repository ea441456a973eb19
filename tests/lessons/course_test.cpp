#include "engine/lessons/course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

class CourseTest : public testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(m_folder / "installed" / "romaji");
        std::filesystem::create_directories(m_folder / "own");
        WriteBytes(m_folder / "installed" / "romaji" / "01.txt",
                   "# title: 一\n# kpm: 5000\nfj\nfj\n");
        WriteBytes(m_folder / "installed" / "romaji" / "02.txt", "# title: 二\nかな\nかな\n");
        WriteBytes(m_folder / "installed" / "romaji" / "03.txt", "# title: 三\ndk\ndk\n");
        WriteBytes(m_folder / "own" / "mine.txt", "sl\nsl\n");
    }

    std::vector<CourseLesson> Read() const {
        return ReadCourse(m_folder / "installed", LessonCourse::Romaji, m_folder / "own");
    }

    TempFolder m_folder;
};

TEST_F(CourseTest, ListsEveryLessonWithItsHeaderOrItsFault) {
    const std::vector<CourseLesson> lessons = Read();
    ASSERT_EQ(lessons.size(), 4u);
    EXPECT_EQ(lessons[0].file.header.title, "一");
    // An out-of-range target is reported and the default is used.
    EXPECT_EQ(lessons[0].file.issues, (std::vector<LessonHeaderIssue>{{"kpm", "5000"}}));
    EXPECT_DOUBLE_EQ(lessons[0].file.header.kpm, kDefaultLessonKpm);
    EXPECT_FALSE(lessons[1].Playable());
    EXPECT_EQ(lessons[1].file.status, LessonStatus::NoTypeablePair);
    EXPECT_TRUE(lessons[3].Playable());
    EXPECT_EQ(lessons[3].file.header.title, "mine");
    EXPECT_TRUE(lessons[3].entry.own);
    for (const CourseLesson& lesson : lessons) {
        EXPECT_TRUE(lesson.file.lines.empty());
    }
}

TEST_F(CourseTest, NextLessonIsTheFirstPlayableOneNotPassed) {
    std::vector<CourseLesson> lessons = Read();
    ASSERT_EQ(FirstNotPassed(lessons), &lessons[0]);
    // The game that has just passed a lesson counts before the history has it.
    EXPECT_EQ(FirstNotPassed(lessons, "romaji/01.txt"), &lessons[2]);
    lessons[0].passed = true;
    lessons[2].passed = true;
    EXPECT_EQ(FirstNotPassed(lessons), &lessons[3]);
    EXPECT_EQ(FirstNotPassed(lessons, "lessons/mine.txt"), nullptr);
}

// A file whose name the profile cannot keep is listed greyed, never offered and then lost.
TEST_F(CourseTest, NameTheProfileCannotKeepIsListedGreyed) {
    WriteBytes(m_folder / "own" / "trailing.txt ", "sl\nsl\n");
    WriteBytes(m_folder / "own" / "line\nend.txt", "sl\nsl\n");
    const std::vector<CourseLesson> lessons = Read();
    ASSERT_EQ(lessons.size(), 6u);
    EXPECT_EQ(lessons[3].entry.name, "lessons/line\nend.txt");
    EXPECT_EQ(lessons[3].file.status, LessonStatus::UnstorableName);
    EXPECT_TRUE(lessons[4].Playable());
    EXPECT_EQ(lessons[5].entry.name, "lessons/trailing.txt ");
    EXPECT_EQ(lessons[5].file.status, LessonStatus::UnstorableName);
    EXPECT_EQ(FirstNotPassed(lessons, "romaji/01.txt"), &lessons[2]);
    std::vector<CourseLesson> rest = lessons;
    rest[2].passed = true;
    rest[4].passed = true;
    EXPECT_EQ(FirstNotPassed(rest, "romaji/01.txt"), nullptr);
}

TEST_F(CourseTest, KanaCourseGreysTheLessonsNoAnswerOfWhichReadsAsKana) {
    std::filesystem::create_directories(m_folder / "installed" / "kana");
    WriteBytes(m_folder / "installed" / "kana" / "01.txt", "か\nka\n");
    WriteBytes(m_folder / "own" / "words.txt", "東京\nTokyo\n京都\nkyouto\n");
    const std::vector<CourseLesson> lessons =
        ReadCourse(m_folder / "installed", LessonCourse::Kana, m_folder / "own");
    ASSERT_EQ(lessons.size(), 3u);
    EXPECT_TRUE(lessons[0].Playable());
    // "sl" reads as no kana; "kyouto" does, so one pair is enough.
    EXPECT_EQ(lessons[1].entry.name, "lessons/mine.txt");
    EXPECT_EQ(lessons[1].file.status, LessonStatus::NoKanaPair);
    EXPECT_TRUE(lessons[2].Playable());
}

// The lesson that takes the place of one the judging cannot play: an installed lesson of the
// other course maps to the same point of this one, scaled by the courses' lengths.
struct InPlaceCase {
    const char* name;
    LessonCourse course;
    const char* current;
    std::vector<std::string> passed;
    const char* chosen;
};

class LessonInPlaceTest : public testing::TestWithParam<InPlaceCase> {
  protected:
    void SetUp() override {
        for (const char* folder : {"installed/romaji", "installed/kana", "own"}) {
            std::filesystem::create_directories(m_folder / folder);
        }
        // The kana course has no lesson of step 3, and romaji 05 names no step.
        const std::pair<const char*, const char*> romaji[] = {{"01.txt", "# step: 1\n"},
                                                              {"02.txt", "# step: 1\n"},
                                                              {"03.txt", "# step: 2\n"},
                                                              {"04.txt", "# step: 3\n"},
                                                              {"05.txt", ""}};
        for (const auto& [file, header] : romaji) {
            WriteBytes(m_folder / "installed" / "romaji" / file, std::string(header) + "fj\nfj\n");
        }
        for (const char* kana : {"01.txt", "02.txt"}) {
            WriteBytes(m_folder / "installed" / "kana" / kana,
                       std::string("# step: ") + kana[1] + "\nか\nka\n");
        }
        WriteBytes(m_folder / "own" / "mine.txt", "か\nka\n");
    }

    TempFolder m_folder;
};

TEST_P(LessonInPlaceTest, KeepsThePlaceInTheCourse) {
    const InPlaceCase& test = GetParam();
    std::vector<CourseLesson> lessons =
        ReadCourse(m_folder / "installed", test.course, m_folder / "own");
    for (CourseLesson& lesson : lessons) {
        lesson.passed = std::find(test.passed.begin(), test.passed.end(), lesson.entry.name) !=
                        test.passed.end();
    }
    const CourseLesson* chosen =
        LessonInPlaceOf(lessons, m_folder / "installed", test.course, test.current);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->entry.name, test.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LessonInPlaceTest,
    testing::Values(
        InPlaceCase{
            "FirstRomajiToFirstKana", LessonCourse::Kana, "romaji/01.txt", {}, "kana/01.txt"},
        InPlaceCase{
            "SecondRomajiToFirstKana", LessonCourse::Kana, "romaji/02.txt", {}, "kana/01.txt"},
        InPlaceCase{
            "ThirdRomajiToSecondKana", LessonCourse::Kana, "romaji/03.txt", {}, "kana/02.txt"},
        InPlaceCase{"StepTheCourseLacksGivesTheLastBefore",
                    LessonCourse::Kana,
                    "romaji/04.txt",
                    {},
                    "kana/02.txt"},
        InPlaceCase{"NoStepGivesTheFirstNotPassed",
                    LessonCourse::Kana,
                    "romaji/05.txt",
                    {"kana/01.txt"},
                    "kana/02.txt"},
        InPlaceCase{
            "FirstKanaToFirstRomaji", LessonCourse::Romaji, "kana/01.txt", {}, "romaji/01.txt"},
        InPlaceCase{
            "SecondKanaToThirdRomaji", LessonCourse::Romaji, "kana/02.txt", {}, "romaji/03.txt"},
        // The same step is offered even when passed: the player chose to repeat it.
        InPlaceCase{
            "PassedStepStill", LessonCourse::Kana, "romaji/03.txt", {"kana/02.txt"}, "kana/02.txt"},
        // A player's own lesson has no step: the first lesson not passed.
        InPlaceCase{"OwnLessonToTheFirstNotPassed",
                    LessonCourse::Kana,
                    "lessons/words.txt",
                    {"kana/01.txt"},
                    "kana/02.txt"},
        InPlaceCase{"EveryOnePassedGivesTheFirst",
                    LessonCourse::Kana,
                    "lessons/words.txt",
                    {"kana/01.txt", "kana/02.txt", "lessons/mine.txt"},
                    "kana/01.txt"}),
    [](const testing::TestParamInfo<InPlaceCase>& info) { return info.param.name; });

}  // namespace
