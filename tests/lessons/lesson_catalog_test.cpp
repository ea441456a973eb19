#include "engine/lessons/lesson_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/lessons/lesson_option.h"
#include "tests/support/temp_folder.h"

namespace {

std::vector<std::string> Names(const std::vector<LessonEntry>& entries) {
    std::vector<std::string> names;
    for (const LessonEntry& entry : entries) {
        names.push_back(entry.name);
    }
    return names;
}

class LessonCatalogTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* file : {"installed/romaji/02.txt", "installed/romaji/01.txt",
                                 "installed/kana/01.txt", "own/b.txt", "own/a.txt"}) {
            std::filesystem::create_directories((m_folder / file).parent_path());
            WriteBytes(m_folder / file, "q\na\n");
        }
        // A folder is no lesson; a broken link is listed, to be shown greyed.
        std::filesystem::create_directory(m_folder / "own" / "folder");
        std::filesystem::create_directory_symlink(m_folder / "nowhere", m_folder / "own" / "c.txt");
    }

    TempFolder m_folder;
};

TEST_F(LessonCatalogTest, InstalledLessonsComeFirstThenThePlayersOwnByName) {
    const std::vector<LessonEntry> kana =
        ListLessons(m_folder / "installed", LessonCourse::Kana, m_folder / "own");
    EXPECT_EQ(Names(kana), (std::vector<std::string>{"kana/01.txt", "lessons/a.txt",
                                                     "lessons/b.txt", "lessons/c.txt"}));
    ASSERT_EQ(kana.size(), 4u);
    EXPECT_FALSE(kana[0].own);
    EXPECT_EQ(kana[0].path, m_folder / "installed" / "kana" / "01.txt");
    EXPECT_TRUE(kana[1].own);
    EXPECT_EQ(kana[1].path, m_folder / "own" / "a.txt");
}

TEST_F(LessonCatalogTest, EachCourseListsItsOwnFolder) {
    EXPECT_EQ(Names(ListLessons(m_folder / "installed", LessonCourse::Romaji, m_folder / "none")),
              (std::vector<std::string>{"romaji/01.txt", "romaji/02.txt"}));
    EXPECT_EQ(Names(ListLessons(m_folder / "none", LessonCourse::Romaji, m_folder / "own")),
              (std::vector<std::string>{"lessons/a.txt", "lessons/b.txt", "lessons/c.txt"}));
}

// Either judging offers the timed tests, after its own course and before the player's lessons;
// neither course's own list, which lines the two courses up by step, holds them.
TEST_F(LessonCatalogTest, TimedCoursesFollowEitherCourseInTheirOrder) {
    for (const char* file : {"installed/exam/01.txt", "installed/time-attack/02.txt",
                             "installed/time-attack/01.txt"}) {
        std::filesystem::create_directories((m_folder / file).parent_path());
        WriteBytes(m_folder / file, "q\na\n");
    }
    const std::vector<std::string> timed{"time-attack/01.txt", "time-attack/02.txt", "exam/01.txt"};
    for (const auto& [course, first] : {std::pair{LessonCourse::Romaji, "romaji/01.txt"},
                                        std::pair{LessonCourse::Kana, "kana/01.txt"}}) {
        const std::vector<std::string> names =
            Names(ListLessons(m_folder / "installed", course, m_folder / "own"));
        ASSERT_GE(names.size(), 4u);
        EXPECT_EQ(names.front(), first);
        const auto start = std::find(names.begin(), names.end(), timed.front());
        ASSERT_NE(start, names.end());
        EXPECT_EQ(std::vector<std::string>(start, start + 3), timed);
        EXPECT_EQ(names.back(), "lessons/c.txt");
        for (const LessonEntry& entry : ListInstalledLessons(m_folder / "installed", course)) {
            EXPECT_TRUE(entry.name.starts_with(CourseFolder(course) + "/")) << entry.name;
        }
    }
}

// The teacher's lessons come before everything else; the fetch's hidden files are never listed.
TEST_F(LessonCatalogTest, AssignedLessonsComeFirst) {
    for (const char* file : {"own/class/week2.txt", "own/class/week1.txt",
                             "own/class/.week1.txt.tmp-x1", "own/class/.fetch.lock"}) {
        std::filesystem::create_directories((m_folder / file).parent_path());
        WriteBytes(m_folder / file, "q\na\n");
    }
    const std::vector<LessonEntry> romaji =
        ListLessons(m_folder / "installed", LessonCourse::Romaji, m_folder / "own");
    EXPECT_EQ(Names(romaji),
              (std::vector<std::string>{"class/week1.txt", "class/week2.txt", "romaji/01.txt",
                                        "romaji/02.txt", "lessons/a.txt", "lessons/b.txt",
                                        "lessons/c.txt"}));
    ASSERT_EQ(romaji.size(), 7u);
    EXPECT_TRUE(romaji[0].assigned);
    EXPECT_TRUE(romaji[0].own);
    EXPECT_EQ(romaji[0].path, m_folder / "own" / "class" / "week1.txt");
    EXPECT_FALSE(romaji[4].assigned);
}

TEST(LessonPathTest, NamesResolveAgainstTheirFolder) {
    EXPECT_EQ(LessonPath("romaji/01.txt", "/usr/share/wendrake/lessons", "/home/me/data"),
              std::filesystem::path("/usr/share/wendrake/lessons/romaji/01.txt"));
    EXPECT_EQ(LessonPath("lessons/mine.txt", "/usr/share/wendrake/lessons", "/home/me/data"),
              std::filesystem::path("/home/me/data/lessons/mine.txt"));
    // The data folder is the current one when the settings are named without a folder.
    EXPECT_EQ(LessonPath("lessons/mine.txt", "/usr/share/wendrake/lessons", ""),
              std::filesystem::path("lessons/mine.txt"));
    EXPECT_EQ(LessonPath("class/week1.txt", "/usr/share/wendrake/lessons", "/home/me/data"),
              std::filesystem::path("/home/me/data/lessons/class/week1.txt"));
}

// However it was stored, a name that is no lesson's leads to no file, inside the folders or out.
TEST(LessonPathTest, ANameThatIsNoLessonsHasNoPath) {
    for (const char* name :
         {"class/../../etc/passwd", "lessons/../../etc/passwd", "romaji/../../../etc/passwd",
          "/etc/passwd", "class/..", "class/sub/week1.txt", "lessons/class/week1.txt", ""}) {
        EXPECT_EQ(LessonPath(name, "/usr/share/wendrake/lessons", "/home/me/data"),
                  std::filesystem::path())
            << name;
    }
}

// Only a file of a course folder or of lessons/, named as the profile keeps it, is a lesson.
struct LessonNameCase {
    const char* name;
    const char* lesson;
    bool isLesson;
};

class LessonNameTest : public testing::TestWithParam<LessonNameCase> {};

TEST_P(LessonNameTest, NamesOnlyFilesOfTheLessonFolders) {
    EXPECT_EQ(IsLessonName(GetParam().lesson), GetParam().isLesson);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LessonNameTest,
    testing::Values(LessonNameCase{"Romaji", "romaji/01.txt", true},
                    LessonNameCase{"Kana", "kana/01.txt", true},
                    LessonNameCase{"Own", "lessons/mine.txt", true},
                    LessonNameCase{"TimeAttack", "time-attack/01-60-seconds.txt", true},
                    LessonNameCase{"Exam", "exam/01-library-hours.txt", true},
                    LessonNameCase{"ClimbingFromATimedCourse", "exam/../../etc/passwd", false},
                    LessonNameCase{"SpaceInside", "lessons/my lesson.txt", true},
                    LessonNameCase{"Japanese", "lessons/練習.txt", true},
                    LessonNameCase{"Assigned", "class/week1.txt", true},
                    LessonNameCase{"AssignedJapanese", "class/第2回 \"復習\".txt", true},
                    LessonNameCase{"ClimbingFromTheAssigned", "class/../../etc/passwd", false},
                    LessonNameCase{"AssignedParent", "class/..", false},
                    LessonNameCase{"AssignedDeeper", "class/sub/week1.txt", false},
                    LessonNameCase{"AssignedLineEnd", "class/week1.txt\n", false},
                    LessonNameCase{"AssignedByItsFolder", "lessons/class/week1.txt", false},
                    LessonNameCase{"Climbing", "../../etc/passwd", false},
                    LessonNameCase{"Absolute", "/etc/passwd", false},
                    LessonNameCase{"ClimbingFromACourse", "romaji/../../etc/passwd", false},
                    LessonNameCase{"Deeper", "lessons/folder/mine.txt", false},
                    LessonNameCase{"OtherFolder", "drills/01.txt", false},
                    LessonNameCase{"NoFile", "lessons/", false},
                    LessonNameCase{"Parent", "lessons/..", false},
                    LessonNameCase{"TrailingSpace", "lessons/mine.txt ", false},
                    LessonNameCase{"LeadingSpace", "lessons/ mine.txt", false},
                    LessonNameCase{"LineEnd", "lessons/mine.txt\n", false},
                    LessonNameCase{"CarriageReturn", "lessons/mi\rne.txt", false},
                    LessonNameCase{"Tab", "lessons/mine\t.txt", false}),
    [](const testing::TestParamInfo<LessonNameCase>& info) { return info.param.name; });

TEST(LessonOptionTest, ANameOutsideTheLessonFoldersIsFreePractice) {
    TempFolder folder;
    const std::filesystem::path settings = folder / "info.ini";
    WriteBytes(settings, "[OPTION]\r\nLESSON=../../etc/passwd\r\n");
    EXPECT_EQ(ReadCurrentLesson(settings), "");
}

TEST(LessonOptionTest, TheCurrentLessonAndTheCourseComeFromTheProfile) {
    TempFolder folder;
    const std::filesystem::path settings = folder / "info.ini";
    EXPECT_EQ(ReadCurrentLesson(settings), "");
    EXPECT_EQ(ReadLessonCourse(settings), LessonCourse::Romaji);
    WriteBytes(settings, "[OPTION]\r\nKANA=1\r\n");
    EXPECT_EQ(ReadLessonCourse(settings), LessonCourse::Kana);
    ASSERT_TRUE(WriteCurrentLesson(settings, "kana/01-home-row.txt"));
    EXPECT_EQ(ReadCurrentLesson(settings), "kana/01-home-row.txt");
    EXPECT_EQ(ReadBytes(settings), "[OPTION]\r\nKANA=1\r\nLESSON=kana/01-home-row.txt\r\n");
    ASSERT_TRUE(WriteCurrentLesson(settings, ""));
    EXPECT_EQ(ReadCurrentLesson(settings), "");
}

}  // namespace
