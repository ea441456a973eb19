#include <gtest/gtest.h>

#include "engine/class/class_report.h"
#include "engine/class/game_sender.h"
#include "tests/class/class_server_fixture.h"

namespace {

// Two pupils of 1-A and one of 1-B, each with a game, an assignment for each class, and a
// teacher of 1-A: what each role may see and do is then told by the rows it gets back.
class RightsTest : public ClassServerTest {
  protected:
    void SetUp() override {
        ClassServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        for (const char* name : {"1-A", "1-B"}) {
            ASSERT_FALSE(AddClass(*m_admin, name));
            ASSERT_FALSE(AssignLesson(*m_admin, name, std::string("for ") + name, "q\r\na\r\n",
                                      std::nullopt));
        }
        int number = 0;
        for (const auto& [className, role] :
             {std::pair{"1-A", "taro"}, std::pair{"1-A", "hanako"}, std::pair{"1-B", "jiro"}}) {
            CClassConnection pupil = Pupil(className, role);
            ASSERT_EQ(SendGames(pupil, {MadeGame(++number)}).inserted, 1u) << role;
        }
        const NewRole teacher = AddTeacher(*m_admin, "1-A", "sensei");
        ASSERT_FALSE(teacher.error) << teacher.error.message;
        m_teacherPassword = teacher.password;
    }

    std::string m_teacherPassword;
};

struct ReadCase {
    const char* name;
    const char* sql;
    // The rows the pupil taro gets, joined by spaces.
    const char* seen;
};

std::string Joined(const QueryRows& rows) {
    std::string text;
    for (const auto& row : rows.rows) {
        if (!text.empty()) {
            text += ' ';
        }
        text += row.at(0).value_or("null");
    }
    return text;
}

TEST_F(RightsTest, APupilReadsOnlyItsOwnRowsAndItsClasssAssignments) {
    const ReadCase cases[] = {
        {"own games only", "SELECT pupil FROM games ORDER BY pupil", "taro"},
        {"another's games by name", "SELECT pupil FROM games WHERE pupil = 'hanako'", ""},
        {"own pupil row only", "SELECT role FROM pupils ORDER BY role", "taro"},
        {"own class only", "SELECT name FROM classes ORDER BY name", "1-A"},
        {"own class's assignments only", "SELECT lesson FROM assignments ORDER BY lesson",
         "for 1-A"},
    };
    CClassConnection pupil = LogIn("taro", m_passwords["taro"]);
    ASSERT_TRUE(pupil.IsOpen()) << pupil.OpenError().message;
    for (const ReadCase& row : cases) {
        const QueryRows rows = pupil.Query(row.sql);
        ASSERT_FALSE(rows.error) << row.name << ": " << rows.error.message;
        EXPECT_EQ(Joined(rows), row.seen) << row.name;
    }
}

TEST_F(RightsTest, APupilCannotWriteAsAnotherOrChangeOrReadTheTeachers) {
    const std::pair<const char*, const char*> cases[] = {
        {"insert as another",
         "INSERT INTO games SELECT '00000000-0000-4000-8000-0000000000ff', 'hanako',"
         " started_at, seconds, questions, hits, misses, accuracy, kpm, score, grade, mode,"
         " practice, lesson, passed FROM games"},
        {"change a game", "UPDATE games SET score = 9999"},
        {"delete a game", "DELETE FROM games"},
        {"read the teachers", "SELECT role FROM teachers"},
        {"make an assignment",
         "INSERT INTO assignments (class_id, lesson, body) VALUES (1, 'x', 'y')"},
        {"join another class", "UPDATE pupils SET class_id = 2"},
    };
    CClassConnection pupil = LogIn("taro", m_passwords["taro"]);
    for (const auto& [name, sql] : cases) {
        EXPECT_EQ(pupil.Execute(sql).kind, ClassErrorKind::Rights) << name;
    }
    EXPECT_EQ(Value("SELECT count(*) FROM games WHERE pupil = 'hanako'"), "1");
    EXPECT_EQ(Value("SELECT sum(score) FROM games"), "1200");
}

TEST_F(RightsTest, ATeacherReadsItsClassOnlyAndWritesNothing) {
    CClassConnection teacher = LogIn("sensei", m_teacherPassword);
    ASSERT_TRUE(teacher.IsOpen()) << teacher.OpenError().message;
    EXPECT_EQ(Joined(teacher.Query("SELECT pupil FROM games ORDER BY pupil")), "hanako taro");
    EXPECT_EQ(Joined(teacher.Query("SELECT lesson FROM assignments")), "for 1-A");
    // The report of its class, and another class as if there were none.
    const ClassReport report = ReadClassReport(teacher, "1-A", std::nullopt);
    ASSERT_FALSE(report.error) << report.error.message;
    ASSERT_EQ(report.pupils.size(), 2u);
    EXPECT_EQ(report.pupils[0].games + report.pupils[1].games, 2);
    EXPECT_EQ(ReadClassReport(teacher, "1-B", std::nullopt).error.kind,
              ClassErrorKind::NoSuchClass);
    EXPECT_EQ(teacher.Execute("DELETE FROM games").kind, ClassErrorKind::Rights);
    EXPECT_EQ(SendGames(teacher, {MadeGame(20)}).error.kind, ClassErrorKind::Rights);
}

TEST_F(RightsTest, ARoleOfNeitherGroupGetsNothing) {
    ASSERT_FALSE(m_admin->Execute("CREATE ROLE stranger LOGIN PASSWORD 'stranger-pw'"));
    CClassConnection stranger = LogIn("stranger", "stranger-pw");
    EXPECT_FALSE(stranger.IsOpen()) << "the database is open to PUBLIC";
    ASSERT_FALSE(m_admin->Execute("GRANT CONNECT ON DATABASE wendrake TO stranger"));
    stranger = LogIn("stranger", "stranger-pw");
    ASSERT_TRUE(stranger.IsOpen()) << stranger.OpenError().message;
    for (const char* table : {"games", "pupils", "classes", "assignments", "teachers"}) {
        EXPECT_EQ(stranger.Execute(std::string("SELECT * FROM ") + table).kind,
                  ClassErrorKind::Rights)
            << table;
    }
}

}  // namespace
