#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/class/game_sender.h"
#include "tests/class/class_server_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr char kLesson[] = WENDRAKE_SOURCE_DIR "/res/lessons/romaji/01-home-row.txt";

// The tool as a teacher runs it, against the test's server as its owner.
class ToolTest : public ClassServerTest {
  protected:
    CommandResult Tool(std::vector<std::string> words, std::vector<std::string> environment = {}) {
        words.insert(words.begin(), {WENDRAKE_CLASS_TOOL, "--server", m_server->ConnInfo()});
        return RunCommand(words, environment);
    }

    // The line the tool printed after the one that opens with the label.
    static std::string LineAfter(const std::string& out, const std::string& label) {
        const std::size_t at = out.find(label);
        if (at == std::string::npos) {
            return {};
        }
        const std::size_t start = out.find('\n', at) + 1;
        return out.substr(start, out.find('\n', start) - start);
    }
};

TEST_F(ToolTest, InitTwiceIsHarmless) {
    // The fixture made the schema already, as a first init does.
    const CommandResult again = Tool({"init"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, "クラスのスキーマはもうあります\n");
    ASSERT_EQ(Tool({"add-class", "1-A"}).status, 0);
    EXPECT_EQ(Tool({"init"}).status, 0);
    EXPECT_EQ(Value("SELECT count(*) || ' ' || max(version) FROM wendrake_schema"), "1 1");
    EXPECT_EQ(Value("SELECT count(*) FROM classes"), "1");
}

TEST_F(ToolTest, ThePupilLogsInWithThePrintedPasswordFileLine) {
    ASSERT_EQ(Tool({"add-class", "1年A組"}).status, 0);
    const CommandResult made = Tool({"add-pupil", "1年A組", "a3-taro"});
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string line = LineAfter(made.out, "~/.pgpass");
    EXPECT_TRUE(line.starts_with(m_server->Folder().string() + ":5432:wendrake:a3-taro:"))
        << made.out;
    TempFolder home;
    WriteBytes(home / "pgpass", line + "\n");
    ASSERT_EQ(::chmod((home / "pgpass").c_str(), 0600), 0);
    CClassConnection pupil = CClassConnection::Open(m_server->ConnInfo("a3-taro") +
                                                    " passfile=" + (home / "pgpass").string());
    ASSERT_TRUE(pupil.IsOpen()) << pupil.OpenError().message;
    EXPECT_EQ(pupil.Query("SELECT current_user::text").rows.at(0).at(0), "a3-taro");
    // The same name twice is refused, and the first password still holds.
    EXPECT_EQ(Tool({"add-pupil", "1年A組", "a3-taro"}).status, 1);
    EXPECT_TRUE(CClassConnection::Open(m_server->ConnInfo("a3-taro") +
                                       " passfile=" + (home / "pgpass").string())
                    .IsOpen());
}

TEST_F(ToolTest, ALessonIsStoredAsItsFileHoldsIt) {
    ASSERT_EQ(Tool({"add-class", "1-A"}).status, 0);
    const CommandResult assigned = Tool({"assign", "1-A", kLesson, "--due", "2027-02-01"});
    ASSERT_EQ(assigned.status, 0) << assigned.err;
    EXPECT_EQ(Value("SELECT lesson || ' ' || due FROM assignments"), "01-home-row.txt 2027-02-01");
    EXPECT_EQ(Value("SELECT body FROM assignments"), ReadBytes(kLesson));

    // A code page 932 file arrives as UTF-8, the server's encoding.
    TempFolder folder;
    WriteBytes(folder / "kadai.txt", "# title: \x89\xdb\x91\xe8\r\n\x82\xa0\r\na\r\n");
    ASSERT_EQ(Tool({"assign", "1-A", (folder / "kadai.txt").string()}).status, 0);
    EXPECT_EQ(Value("SELECT body FROM assignments WHERE lesson = 'kadai.txt'"),
              "# title: 課題\r\nあ\r\na\r\n");
}

TEST_F(ToolTest, WrongWordsAndAWrongServerSayWhy) {
    const struct {
        const char* name;
        std::vector<std::string> words;
        int status;
        const char* says;
    } cases[] = {
        {"no command", {}, 2, "使い方"},
        {"an unknown command", {"frobnicate"}, 2, "知らないコマンド"},
        {"a missing name", {"add-pupil", "1-A"}, 2, "add-pupil クラス名 生徒名"},
        {"a due date without a value", {"assign", "1-A", kLesson, "--due"}, 2, "assign"},
        {"an unknown class", {"add-pupil", "9-Z", "taro"}, 1, "クラス「9-Z」はありません"},
        {"a lesson file that is not there",
         {"assign", "1-A", "/nonexistent.txt"},
         1,
         "ファイルがありません"},
        {"a report of an unknown class", {"report", "9-Z"}, 1, "クラス「9-Z」はありません"},
        {"an assignment to an unknown class",
         {"assign", "9-Z", kLesson},
         1,
         "クラス「9-Z」はありません"},
    };
    for (const auto& row : cases) {
        const CommandResult result = Tool(row.words);
        EXPECT_EQ(result.status, row.status) << row.name;
        EXPECT_NE(result.err.find(row.says), std::string::npos) << row.name << ": " << result.err;
    }
    const CommandResult away = RunCommand(
        {WENDRAKE_CLASS_TOOL, "--server", "host=/nonexistent/wendrake dbname=x", "init"});
    EXPECT_EQ(away.status, 1);
    EXPECT_TRUE(away.err.starts_with("wendrake-class: サーバーにつながりません: ")) << away.err;
}

TEST_F(ToolTest, ThePgVariablesServeWithoutServer) {
    const CommandResult made =
        RunCommand({WENDRAKE_CLASS_TOOL, "add-class", "1-A"},
                   {"PGHOST=" + m_server->Folder().string(), "PGDATABASE=wendrake",
                    std::string("PGUSER=") + kServerAdmin});
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(Value("SELECT name FROM classes"), "1-A");
}

// Two pupils' games in a known week, one pupil without any, two assignments: the report's
// every figure is known.
class ReportTest : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_EQ(Tool({"add-class", "1-A"}).status, 0);
        ASSERT_EQ(Tool({"assign", "1-A", kLesson, "--due", "2027-02-01"}).status, 0);
        ASSERT_FALSE(AssignLesson(*m_admin, "1-A", "02-d-k.txt", "x\r\nx\r\n", std::nullopt));
        CClassConnection taro = Pupil("1-A", "taro");
        const std::vector<ClassGameRow> games = {
            MadeGame(1, "2026-11-30T08:00:00Z", "romaji/01-home-row.txt", false, 50.0, 80.0f),
            MadeGame(2, "2026-12-01T08:00:00Z", "romaji/01-home-row.txt", true, 75.5, 96.0f),
            MadeGame(3, "2026-12-02T08:00:00Z", "romaji/01-home-row.txt", false, 90.0, 91.0f),
            MadeGame(4, "2026-12-02T09:00:00Z"),
        };
        ASSERT_EQ(SendGames(taro, games).inserted, 4u);
        CClassConnection hanako = Pupil("1-A", "花子");
        ASSERT_EQ(SendGames(hanako, {MadeGame(5, "2026-12-03T08:00:00Z", "kana/01-home-row.txt",
                                              false, 40.0, 70.0f)})
                      .inserted,
                  1u);
        Pupil("1-A", "jiro");
    }
};

TEST_F(ReportTest, TheCsvHasABomAndTheFiguresOfThePeriod) {
    const CommandResult report = Tool({"report", "1-A", "--since", "2026-12-01", "--csv"});
    ASSERT_EQ(report.status, 0) << report.err;
    // Names sort as the server's collation does; "C" puts the kanji last. A lesson played but
    // not passed leaves its assignment undone.
    EXPECT_EQ(
        report.out,
        "\xEF\xBB\xBF"
        "生徒,ゲーム数,練習（分）,合格レッスン数,課題済み,課題未完了,レッスン,最高打鍵／分,"
        "最高正確さ（％）,合格\r\n"
        "jiro,0,0.0,0,,01-home-row.txt（2027-02-01まで） 02-d-k.txt,,,,\r\n"
        "taro,3,3.0,1,01-home-row.txt,02-d-k.txt,romaji/01-home-row.txt,90.0,96.0,合格\r\n"
        "花子,1,1.0,0,,01-home-row.txt（2027-02-01まで） 02-d-k.txt,kana/01-home-row.txt,40.0,"
        "70.0,\r\n");
}

TEST_F(ReportTest, TheTableLinesUpWithJapaneseNames) {
    const CommandResult report = Tool({"report", "1-A"});
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_EQ(report.out.find("\xEF\xBB\xBF"), std::string::npos);
    // Where the games column starts, in terminal columns: the same on every line.
    std::vector<std::size_t> starts;
    std::size_t begin = 0;
    while (begin < report.out.size()) {
        const std::size_t end = report.out.find('\n', begin);
        const std::string line = report.out.substr(begin, end - begin);
        const std::size_t gap = line.find("  ");
        std::size_t column = 0;
        for (std::size_t i = 0; i < gap; ++i) {
            const unsigned char byte = static_cast<unsigned char>(line[i]);
            // Each of the names' kana and kanji is three bytes wide in UTF-8, two columns on
            // the screen.
            column += byte < 0x80 ? 1 : (byte & 0xC0) == 0xC0 ? 2 : 0;
        }
        column += line.find_first_not_of(' ', gap) - gap;
        starts.push_back(column);
        begin = end + 1;
    }
    ASSERT_EQ(starts.size(), 4u) << report.out;
    for (std::size_t start : starts) {
        EXPECT_EQ(start, starts[0]) << report.out;
    }
}

}  // namespace

namespace {

// As the README sets a school up: the teacher who runs the tool is no superuser, only the
// owner of the database with the right to make roles, and logs in by its password file.
TEST_F(ToolTest, ATeacherWhoOwnsTheDatabaseSetsTheClassUp) {
    ASSERT_FALSE(
        m_admin->Execute("CREATE ROLE teacher LOGIN CREATEROLE PASSWORD 'teacher-password'"));
    ASSERT_FALSE(m_admin->Execute("CREATE DATABASE school OWNER teacher"));
    TempFolder home;
    WriteBytes(home / "pgpass", "*:*:school:teacher:teacher-password\n");
    ASSERT_EQ(::chmod((home / "pgpass").c_str(), 0600), 0);
    const std::vector<std::string> environment = {"PGHOST=" + m_server->Folder().string(),
                                                  "PGDATABASE=school", "PGUSER=teacher",
                                                  "PGPASSFILE=" + (home / "pgpass").string()};
    const std::vector<std::vector<std::string>> steps = {
        {"init"},
        {"add-class", "1-A"},
        {"add-pupil", "1-A", "a3-taro"},
        {"add-teacher", "1-A", "homeroom"},
        {"assign", "1-A", kLesson},
        {"report", "1-A"},
    };
    for (const std::vector<std::string>& step : steps) {
        std::vector<std::string> words = step;
        words.insert(words.begin(), WENDRAKE_CLASS_TOOL);
        const CommandResult result = RunCommand(words, environment);
        EXPECT_EQ(result.status, 0) << step[0] << ": " << result.err;
    }
}

}  // namespace
