// The assigned lessons fetched from a real class server into lessons/class/ of a data folder:
// one lesson file for each assignment of the pupil's class and none of another's, the files of
// lessons taken back removed, names from the teacher made into distinct safe files, and a text
// that is no lesson left out with a note.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/class/assignment_fetch.h"
#include "engine/lessons/lesson_catalog.h"
#include "engine/lessons/lesson_file.h"
#include "tests/class/class_server_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr char kWeek1[] = "# title: 第1週\r\n# kpm: 60\r\nあいう\r\naiu\r\n";
constexpr char kWeek2[] = "ka\nka\n";

class AssignmentFetchTest : public ClassServerTest {
  protected:
    void SetUp() override {
        ClassServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_FALSE(AddClass(*m_admin, "1-A"));
        ASSERT_FALSE(AddClass(*m_admin, "1-B"));
        ASSERT_FALSE(AssignLesson(*m_admin, "1-B", "other.txt", kWeek2, std::nullopt));
        m_pupil = std::make_unique<CClassConnection>(Pupil("1-A", "taro"));
        ASSERT_TRUE(m_pupil->IsOpen()) << m_pupil->OpenError().message;
    }

    void Assign(const std::string& lesson, const std::string& text,
                const std::optional<std::string>& due = std::nullopt) {
        ASSERT_FALSE(AssignLesson(*m_admin, "1-A", lesson, text, due));
    }

    AssignmentFetch Fetch() {
        AssignmentFetch fetch = FetchAssignments(*m_pupil, m_data.Path());
        EXPECT_FALSE(fetch.error) << fetch.error.message;
        return fetch;
    }

    std::filesystem::path Folder() const { return m_data.Path() / "lessons" / "class"; }

    // The files a lesson window would find, hidden ones left out.
    std::set<std::string> Files() const {
        std::set<std::string> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
            if (!entry.path().filename().string().starts_with('.')) {
                files.insert(entry.path().filename().string());
            }
        }
        return files;
    }

    TempFolder m_data;
    std::unique_ptr<CClassConnection> m_pupil;
};

TEST_F(AssignmentFetchTest, WritesTheClasssLessonsAndRemovesOnesTakenBack) {
    Assign("week1.txt", kWeek1, "2027-01-20");
    Assign("week2.txt", kWeek2);
    AssignmentFetch fetch = Fetch();
    EXPECT_TRUE(fetch.changed);
    EXPECT_TRUE(fetch.notes.empty());
    EXPECT_EQ(Files(), (std::set<std::string>{"week1.txt", "week2.txt"}));
    // The due day goes last in the header, the rest of the text stays as stored.
    EXPECT_EQ(ReadBytes(Folder() / "week1.txt"),
              "# title: 第1週\r\n# kpm: 60\r\n# due: 2027-01-20\nあいう\r\naiu\r\n");
    EXPECT_EQ(ReadBytes(Folder() / "week2.txt"), kWeek2);

    // Listed first, under the names the profile keeps, with the due day read back.
    const std::vector<LessonEntry> entries =
        ListLessons(m_data / "none", LessonCourse::Romaji, m_data / "lessons");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "class/week1.txt");
    EXPECT_TRUE(entries[0].assigned);
    const LessonFile week1 =
        LoadLessonFile(LessonPath(entries[0].name, m_data / "none", m_data.Path()));
    EXPECT_EQ(week1.status, LessonStatus::Ok);
    EXPECT_EQ(week1.header.due, "2027-01-20");
    EXPECT_TRUE(week1.issues.empty());

    EXPECT_FALSE(Fetch().changed) << "nothing new, nothing written";

    ASSERT_EQ(Value("DELETE FROM assignments WHERE lesson = 'week1.txt' RETURNING 1"), "1");
    Assign("week2.txt", kWeek1);
    fetch = Fetch();
    EXPECT_TRUE(fetch.changed);
    EXPECT_EQ(Files(), (std::set<std::string>{"week2.txt"}));
    EXPECT_EQ(ReadBytes(Folder() / "week2.txt"), kWeek1) << "the teacher's new text";
}

TEST_F(AssignmentFetchTest, WithoutAssignmentsNoFolderIsMade) {
    const AssignmentFetch fetch = Fetch();
    EXPECT_FALSE(fetch.changed);
    EXPECT_FALSE(std::filesystem::exists(m_data / "lessons"));
}

TEST_F(AssignmentFetchTest, AServerThatRefusesLeavesTheFolderAsItWas) {
    Assign("week1.txt", kWeek1);
    Fetch();
    CClassConnection refused = LogIn("taro", "wrong");
    const AssignmentFetch fetch = FetchAssignments(refused, m_data.Path());
    EXPECT_EQ(fetch.error.kind, ClassErrorKind::Authentication);
    EXPECT_EQ(Files(), (std::set<std::string>{"week1.txt"}));
}

// Each name is what the teacher typed; the file it lands in must be one file of the folder that
// the profile can name, and no two assignments may share one.
std::string Repeated(const char* piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

struct NameCase {
    const char* name;
    std::string lesson;
    std::string file;
};

TEST_F(AssignmentFetchTest, NamesBecomeSafeDistinctFiles) {
    const NameCase cases[] = {
        {"quotes kept", "it's \"ok\".txt", "it's \"ok\".txt"},
        {"Japanese kept", "第2回 ホームポジション.txt", "第2回 ホームポジション.txt"},
        {"slash", "a/b.txt", "a_b (2).txt"},
        {"the name it collides with stays", "a_b.txt", "a_b.txt"},
        {"backslash", "c\\d.txt", "c_d.txt"},
        {"climbing", "../../etc/passwd", "___.._etc_passwd"},
        {"parent alone", "..", "__"},
        {"hidden", ".profile", "_profile"},
        {"line end and tab", "line\nend\t.txt", "line_end_.txt"},
        {"escape", "\x1b[31mred.txt", "_[31mred.txt"},
        {"spaces at the ends", "  padded.txt  ", "padded.txt"},
        {"only spaces", "   ", "課題"},
        {"long", std::string(200, 'x') + ".txt", std::string(120, 'x')},
        // Cut at a whole character: 40 of three bytes each.
        {"long Japanese", Repeated("あ", 50), Repeated("あ", 40)},
    };
    for (const NameCase& row : cases) {
        Assign(row.lesson, kWeek2);
    }
    const AssignmentFetch fetch = Fetch();
    EXPECT_TRUE(fetch.notes.empty());
    std::set<std::string> expected;
    for (const NameCase& row : cases) {
        SCOPED_TRACE(row.name);
        expected.insert(row.file);
        EXPECT_EQ(ReadBytes(Folder() / row.file), kWeek2);
        EXPECT_TRUE(IsLessonName("class/" + row.file));
        EXPECT_EQ(LessonPath("class/" + row.file, m_data / "none", m_data.Path()),
                  Folder() / row.file);
    }
    EXPECT_EQ(Files(), expected);
}

TEST_F(AssignmentFetchTest, ATextThatIsNoLessonIsSkippedWithANote) {
    Assign("week1.txt", kWeek1);
    Assign("header-only.txt", "# title: 問題なし\n");
    Assign("kanji-answers.txt", "問\n答\n");
    AssignmentFetch fetch = Fetch();
    ASSERT_EQ(fetch.notes.size(), 2u);
    EXPECT_EQ(fetch.notes[0].lesson, "header-only.txt");
    EXPECT_EQ(fetch.notes[0].problem, AssignmentProblem::NotALesson);
    EXPECT_EQ(fetch.notes[1].lesson, "kanji-answers.txt");
    EXPECT_EQ(Files(), (std::set<std::string>{"week1.txt"}));

    // A lesson whose text the teacher spoils stays as it was last fetched.
    Assign("week1.txt", "# title: 空\n");
    fetch = Fetch();
    ASSERT_EQ(fetch.notes.size(), 3u);
    EXPECT_EQ(ReadBytes(Folder() / "week1.txt"), kWeek1);
}

}  // namespace
