#include "engine/lessons/course.h"

#include <gtest/gtest.h>

#include <string>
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

}  // namespace
