// The History menu in the whole program: nothing opened at start-up, every game stored, one
// notice a run when it cannot be, the statistics window kept current, weak-key practice and the
// CSV export.
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

#include <unistd.h>
#include <QTest>

#include "app/class_state_text.h"
#include "app/history_commands.h"
#include "app/history_state_text.h"
#include "dialogs/statistics/statistics_wnd.h"
#include "dialogs/statistics/trend_chart.h"
#include "engine/class/class_roster.h"
#include "engine/class/class_schema.h"
#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
#include "engine/history/utc_time.h"
#include "platform/message_box.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/support/held_transaction.h"
#include "tests/support/history_files.h"
#include "tests/support/postgres_server.h"
#include "tests/support/temp_folder.h"

namespace {

class HistoryMenu : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        SetMessageBoxHandler([this](const QString& text, unsigned) {
            m_messages << text;
            return IDOK;
        });
    }

    // The window the statistics command opened, null when none is open. Its module made it, so
    // it is known by its class name: the module's type information is its own.
    CStatisticsWnd* StatisticsWnd() {
        for (QWidget* child : Frame().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (std::strcmp(child->metaObject()->className(), "CStatisticsWnd") == 0) {
                return static_cast<CStatisticsWnd*>(child);
            }
        }
        return nullptr;
    }

    std::filesystem::path HistoryFile() const {
        return m_paths.settings.parent_path() / kHistoryFileName;
    }

    // The games are stored on the writer's thread, a moment after the game end.
    bool WaitForGames(int count) const {
        return QTest::qWaitFor(
            [&] {
                return QueryRows(HistoryFile(), "SELECT count(*) FROM games") ==
                       std::vector<std::string>{std::to_string(count)};
            },
            10000);
    }

    // One game played, then exported to the name in the output folder.
    QString ExportAfterAGame(const QString& name) {
        Launch(QuestionFile({{"q", "ab"}}), 2);
        PlayWholeGame();
        EXPECT_TRUE(WaitForGames(1));
        const QString file = m_out.filePath(name);
        Frame().History().SetCsvFileChooser([file](QWidget*) { return file; });
        Frame().SendCommand(ID_HISTORY_EXPORT);
        return file;
    }

    // A game of two questions with the class server the connection string names.
    void LaunchWithClass(const std::string& server) {
        WriteBytes(m_paths.settings,
                   "[QUESTION]\r\nMAX_Q=2\r\n[CLASS]\r\nSERVER=" + server + "\r\n");
        Launch(QuestionFile({{"q", "ab"}}), std::nullopt);
    }

    QAction* ClassSendItem() {
        QMenu* history = Frame().menuBar()->actions().at(2)->menu();
        emit history->aboutToShow();
        return history->actions().at(3);
    }

    // What the statistics window says of the class server once it says that.
    bool WaitForClassState(const QString& text) {
        Frame().SendCommand(ID_HISTORY_STATISTICS);
        CStatisticsWnd* window = StatisticsWnd();
        return window != nullptr &&
               QTest::qWaitFor([&] { return window->ClassState().text() == text; }, 20000);
    }

    QTemporaryDir m_out;
    QStringList m_messages;
};

// The client library is mapped only by a class's first connection.
bool LibpqMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libpq.so");
}

TEST_F(HistoryMenu, StartUpOpensNothingAndEveryGameIsStored) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    EXPECT_FALSE(std::filesystem::exists(HistoryFile()));
    PlayWholeGame();
    PlayWholeGame();
    ASSERT_TRUE(WaitForGames(2));
    EXPECT_EQ(QueryRows(HistoryFile(), "SELECT questions, hits, misses, practice FROM games"),
              (std::vector<std::string>{"2|4|0|0", "2|4|0|0"}));
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(HistoryMenu, UnwritableHistoryIsToldOnceARun) {
    std::filesystem::create_directory(HistoryFile());
    Launch(QuestionFile({{"q", "ab"}}), 20);
    PlayWholeGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_messages.isEmpty(); }, 10000));
    PlayWholeGame();
    QTest::qWait(300);
    EXPECT_EQ(m_messages, QStringList{HistoryNotStoredText(HistoryState::CannotOpen)});
    EXPECT_NE(SettingsText().find("NO1="), std::string::npos) << "the ranking is still kept";
}

TEST_F(HistoryMenu, OpenStatisticsWindowFollowsEachGame) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    EXPECT_EQ(StatisticsWnd(), nullptr);
    Frame().SendCommand(ID_HISTORY_STATISTICS);
    CStatisticsWnd* window = StatisticsWnd();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->Chart().KpmSeries().count(), 0);
    PlayWholeGame();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Chart().KpmSeries().count() == 1; }, 10000));
    Frame().SendCommand(ID_HISTORY_STATISTICS);
    EXPECT_EQ(StatisticsWnd(), window) << "one window, brought forward";
}

TEST_F(HistoryMenu, PracticeWithoutHistorySaysSoAndStartsNothing) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    Frame().SendCommand(ID_HISTORY_PRACTICE);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].startsWith(QStringLiteral("まだ記録がありません。")));
    EXPECT_FALSE(Record().m_bPlaying);
}

TEST_F(HistoryMenu, PracticeGameIsStoredAsPracticeAndNeverRanked) {
    {
        CHistoryStore store(HistoryFile());
        FinishedGame weak = MakeGame(IsoUtc(std::time(nullptr) - 60), 10, 10, 20.0f);
        for (int i = 0; i < 30; ++i) {
            weak.keys.Miss('z', 'x');
        }
        ASSERT_TRUE(store.Store(weak));
    }
    Launch(QuestionFile({{"q", "ab"}, {"q", "zz"}}), 20);
    const std::string settings = SettingsText();
    Frame().SendCommand(ID_HISTORY_PRACTICE);
    ASSERT_TRUE(Record().m_bPlaying);
    EXPECT_TRUE(View().Game().IsPractice());
    for (int question = 0; question < 20; ++question) {
        AnswerQuestion();
    }
    ASSERT_FALSE(Record().m_bPlaying);
    EXPECT_EQ(SettingsText(), settings);
    ASSERT_TRUE(WaitForGames(2));
    EXPECT_EQ(QueryRows(HistoryFile(), "SELECT questions, grade, practice FROM games WHERE id = 2"),
              std::vector<std::string>{"20|NULL|1"});
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(HistoryMenu, PracticeIsRefusedWhileAGameRuns) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    PlayWholeGame();
    PressKey(kXKeySpace);
    ASSERT_TRUE(Record().m_bPlaying);
    Frame().SendCommand(ID_HISTORY_PRACTICE);
    EXPECT_FALSE(View().Game().IsPractice());
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(HistoryMenu, ExportWritesEveryGameAsCsv) {
    QFile csv(ExportAfterAGame(QStringLiteral("games.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0],
              "started_at,seconds,questions,hits,misses,accuracy,kpm,score,grade,mode,"
              "practice,lesson,time_limit,scoring,timed_score,exam_characters,exam_deduction,"
              "exam_grade\r");
    EXPECT_TRUE(lines[1].endsWith(",0.0,2,4,0,100.0,0.0,5216,,strict,0,,0,,,,,\r"))
        << lines[1].toStdString();
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(HistoryMenu, FailedExportIsReportedAndLeavesNoFile) {
    const QString file = ExportAfterAGame(QStringLiteral("missing/games.csv"));
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("CSV ファイルを書き出せませんでした。")});
    EXPECT_FALSE(QFile::exists(file));
}

// Another program holds the write lock, as the sqlite3 shell does inside BEGIN IMMEDIATE.
class HeldHistoryMenu : public HistoryMenu {
  protected:
    void SetUp() override {
        HistoryMenu::SetUp();
        CHistoryStore store(HistoryFile());
        ASSERT_TRUE(store.Store(MakeGame("2026-12-22T00:00:00Z", 5, 0, 3.0f)));
    }

    // Every question but the last, then the Enter that ends the game, timed.
    std::chrono::steady_clock::duration TimeTheGameEnd() {
        PressKey(kXKeySpace);
        while (Record().m_nRemain > 1) {
            AnswerQuestion();
        }
        for (const char c : View().Game().AnswerLine()) {
            PressKey(XKeycodeFor(c));
        }
        const auto start = std::chrono::steady_clock::now();
        PressKey(kXKeyReturn);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(Record().m_bPlaying);
        return took;
    }

    void Hold() {
        m_held.emplace(HistoryFile(), "BEGIN IMMEDIATE; DELETE FROM games");
        ASSERT_TRUE(m_held->Held());
    }

    std::optional<HeldTransaction> m_held;
};

TEST_F(HeldHistoryMenu, GameEndDoesNotWaitAndTheGameIsStoredOnceTheFileIsFree) {
    Hold();
    Launch(QuestionFile({{"q", "ab"}}), 2);
    EXPECT_LT(TimeTheGameEnd(), std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    Frame().SendCommand(ID_HISTORY_STATISTICS);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    CStatisticsWnd* window = StatisticsWnd();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Message().isEmpty() ||
                window->Message() == HistoryUnreadableText(HistoryState::Busy));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_messages.isEmpty(); }, 10000));
    EXPECT_EQ(m_messages, QStringList{HistoryNotStoredText(HistoryState::Busy)});
    m_held.reset();
    // The writer's timer brings the queued game in, with no game played meanwhile.
    EXPECT_TRUE(WaitForGames(2));
    EXPECT_EQ(m_messages.size(), 1);
}

TEST_F(HeldHistoryMenu, NoticeComesAgainAfterAGameWasStored) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    Hold();
    PlayWholeGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_messages.size() == 1; }, 10000));
    PlayWholeGame();
    m_held.reset();
    ASSERT_TRUE(WaitForGames(3));
    Hold();
    PlayWholeGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_messages.size() == 2; }, 10000));
    EXPECT_EQ(m_messages, QStringList(2, HistoryNotStoredText(HistoryState::Busy)));
    m_held.reset();
}

TEST_F(HeldHistoryMenu, ExitWaitsAtMostThreeSecondsAndNamesTheGamesLeft) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    Hold();
    PlayWholeGame();
    QTemporaryFile log;
    ASSERT_TRUE(log.open());
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(log.handle(), STDERR_FILENO);
    const auto start = std::chrono::steady_clock::now();
    m_app.reset();
    const auto took = std::chrono::steady_clock::now() - start;
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    EXPECT_LE(took, std::chrono::milliseconds(3500));
    QFile written(log.fileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("1 finished game(s) not recorded in"));
    m_held.reset();
    EXPECT_EQ(QueryRows(HistoryFile(), "SELECT count(*) FROM games"),
              std::vector<std::string>{"1"});
}

}  // namespace

namespace {

TEST_F(HistoryMenu, WithoutAClassNothingIsSentAndLibpqStaysUnloaded) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    PlayWholeGame();
    ASSERT_TRUE(WaitForGames(1));
    EXPECT_EQ(QueryRows(HistoryFile(), "SELECT count(*) FROM outbox"),
              std::vector<std::string>{"0"});
    EXPECT_FALSE(ClassSendItem()->isEnabled());
    EXPECT_EQ(Frame().History().ClassSync(), nullptr);
    Frame().SendCommand(ID_HISTORY_STATISTICS);
    ASSERT_NE(StatisticsWnd(), nullptr);
    EXPECT_FALSE(StatisticsWnd()->ClassState().isVisibleTo(StatisticsWnd()));
    EXPECT_FALSE(LibpqMapped());
}

TEST_F(HistoryMenu, APasswordInTheSettingsIsRefusedWithoutConnecting) {
    LaunchWithClass("host=school dbname=wendrake user=a3-taro password=secret");
    PlayWholeGame();
    ASSERT_TRUE(WaitForGames(1));
    EXPECT_TRUE(WaitForClassState(
        QStringLiteral("クラスのサーバー: info.ini の SERVER にパスワードは書けません。"
                       "パスワードは .pgpass に書いてください")));
    EXPECT_EQ(QueryRows(HistoryFile(), "SELECT count(*) FROM outbox"),
              std::vector<std::string>{"1"});
    EXPECT_FALSE(LibpqMapped());
}

TEST_F(HistoryMenu, AServerThatCannotBeReachedIsSaidAndTheGamesWait) {
    LaunchWithClass("host=" + (m_out.filePath("none").toStdString()) +
                    " dbname=wendrake user=a3-taro");
    EXPECT_TRUE(ClassSendItem()->isEnabled());
    PlayWholeGame();
    PlayWholeGame();
    ASSERT_TRUE(WaitForGames(2));
    Frame().SendCommand(ID_HISTORY_CLASS_SEND);
    EXPECT_TRUE(WaitForClassState(
        QStringLiteral("クラスのサーバー: サーバーに接続できません（未送信 2 件）")));
    EXPECT_EQ(QueryRows(HistoryFile(), "SELECT count(*) FROM outbox"),
              std::vector<std::string>{"2"});
}

TEST_F(HistoryMenu, APupilsGamesReachTheServerAndTheWindowSaysAllSent) {
    if (!PostgresServer::Programs()) {
        GTEST_SKIP() << PostgresServer::kMissing;
    }
    PostgresServer server;
    auto admin = CClassConnection::Open(server.ConnInfo());
    ASSERT_EQ(InitClassSchema(admin).outcome, SchemaInit::Made);
    ASSERT_FALSE(AddClass(admin, "3-C"));
    const NewRole pupil = AddPupil(admin, "3-C", "hanako");
    ASSERT_FALSE(pupil.error) << pupil.error.message;
    const std::string passfile = m_out.filePath("pgpass").toStdString();
    WriteBytes(passfile, pupil.passwordFileLine + "\n");
    std::filesystem::permissions(
        passfile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    LaunchWithClass(server.ConnInfo("hanako") + " passfile=" + passfile);
    PlayWholeGame();
    PlayWholeGame();
    ASSERT_TRUE(WaitForGames(2));
    EXPECT_TRUE(WaitForClassState(QStringLiteral("クラスのサーバー: すべて送信済み")));
    const struct QueryRows games = admin.Query("SELECT count(*) FROM games WHERE pupil = 'hanako'");
    ASSERT_FALSE(games.error) << games.error.message;
    EXPECT_EQ(games.rows.at(0).at(0), "2");
}

struct StateTextCase {
    const char* name;
    ClassSyncStatus status;
    ClassErrorKind error;
    std::int64_t unsent;
    std::int64_t setAside;
    const char* text;
};

void PrintTo(const StateTextCase& row, std::ostream* out) {
    *out << row.name;
}

class ClassStateTexts : public testing::TestWithParam<StateTextCase> {};

TEST_P(ClassStateTexts, SayTheCountOrWhyNot) {
    const StateTextCase& row = GetParam();
    ClassSyncState state;
    state.status = row.status;
    state.error = {row.error, "the server's own words"};
    state.unsent = row.unsent;
    state.setAside = row.setAside;
    EXPECT_EQ(ClassStateText(state).toStdString(), row.text);
}

using enum ClassSyncStatus;
using enum ClassErrorKind;

INSTANTIATE_TEST_SUITE_P(
    States, ClassStateTexts,
    testing::Values(
        StateTextCase{"Starting", Starting, None, 0, 0, "クラスのサーバー: 確認しています"},
        StateTextCase{"AllSent", Sent, None, 0, 0, "クラスのサーバー: すべて送信済み"},
        StateTextCase{"Unsent", Sent, None, 3, 0, "クラスのサーバー: 未送信 3 件"},
        StateTextCase{"CannotConnect", Failed, Connection, 3, 0,
                      "クラスのサーバー: サーバーに接続できません（未送信 3 件）"},
        StateTextCase{"RefusedLogin", Failed, Authentication, 1, 0,
                      "クラスのサーバー: サーバーが拒否しました（未送信 1 件）"},
        StateTextCase{"RefusedRight", Failed, Rights, 0, 0,
                      "クラスのサーバー: サーバーが拒否しました（すべて送信済み）"},
        StateTextCase{"NoLibrary", Failed, NoLibrary, 2, 0,
                      "クラスのサーバー: libpq がインストールされていません（未送信 2 件）"},
        StateTextCase{"HistoryUnreadable", HistoryUnreadable, None, 2, 0,
                      "クラスのサーバー: 記録を読めません（未送信 2 件）"},
        StateTextCase{"PasswordInSettings", PasswordInSettings, None, 0, 0,
                      "クラスのサーバー: info.ini の SERVER にパスワードは書けません。"
                      "パスワードは .pgpass に書いてください"},
        StateTextCase{"SetAside", Sent, None, 0, 2,
                      "クラスのサーバー: すべて送信済み　送れない記録 2 件"}));

}  // namespace
