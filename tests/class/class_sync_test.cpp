// The outbox's sync against a real server: every stored game reaches the server once, whatever
// failed between, a damaged row is set aside without holding up the others, and a server that
// is wrong, silent or refusing never makes the caller's thread wait.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/class/class_outbox.h"
#include "engine/class/class_sync.h"
#include "engine/class/game_sender.h"
#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
#include "engine/history/history_writer.h"
#include "tests/class/class_server_fixture.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using Rows = std::vector<std::string>;

// The bound the history writer's tests hold a game end to.
constexpr auto kGameEndBound = 50ms;

bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds timeout = 60s) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

class ClassSync : public ClassServerTest {
  protected:
    void SetUp() override {
        ClassServerTest::SetUp();
        if (!IsSkipped()) {
            ASSERT_FALSE(AddClass(*m_admin, "1-A"));
        }
    }

    void StoreGames(int count) {
        CHistoryStore store(history, {}, HistoryOutbox::Class);
        for (int game = 0; game < count; ++game) {
            char start[32];
            std::snprintf(start, sizeof start, "2026-12-01T09:%02d:%02dZ", game / 60 % 60,
                          game % 60);
            ASSERT_TRUE(store.Store(MakeGame(start, 30 + game, 1, 10.0f)));
        }
    }

    // The pupil's role with its password in a password file of its own, and the connection
    // string that names the file, as a pupil's PC would have them.
    std::string PupilConnInfo(const std::string& role, const std::string& password = {}) {
        const NewRole made = AddPupil(*m_admin, "1-A", role);
        EXPECT_FALSE(made.error) << made.error.message;
        std::string line = made.passwordFileLine;
        if (!password.empty()) {
            line = line.substr(0, line.rfind(':') + 1) + password;
        }
        const std::filesystem::path file = folder / (role + ".pgpass");
        std::ofstream(file) << line << "\n";
        std::filesystem::permissions(
            file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return m_server->ConnInfo(role) + " passfile=" + file.string();
    }

    std::unique_ptr<CClassSync> Sync(const std::string& conninfo, ClassSyncOptions options = {}) {
        options.firstPause = 100ms;
        options.longestPause = 400ms;
        auto sync = std::make_unique<CClassSync>(
            history, conninfo,
            [this](const ClassSyncState&, const std::vector<ClassSyncNote>& told) {
                const std::lock_guard lock(mutex);
                notes.insert(notes.end(), told.begin(), told.end());
            },
            options);
        return sync;
    }

    std::string ServerGames(const std::string& role) {
        return Value("SELECT count(*) FROM games WHERE pupil = '" + role + "'");
    }

    bool AllSent(const CClassSync& sync) {
        const ClassSyncState state = sync.State();
        return state.status == ClassSyncStatus::Sent && state.unsent == 0;
    }

    TempFolder folder;
    std::filesystem::path history = folder / kHistoryFileName;
    std::mutex mutex;
    std::vector<ClassSyncNote> notes;
};

TEST_F(ClassSync, SendsEveryGameOnceInBatchesAndEmptiesTheOutbox) {
    StoreGames(250);
    std::atomic<int> hooked = 0;
    std::string hookedAs;
    auto sync = Sync(PupilConnInfo("taro"), {.batch = 100});
    sync->SetConnectedHook([&](CClassConnection& connection) {
        if (hooked++ == 0) {
            hookedAs = connection.Query("SELECT current_user").rows.at(0).at(0).value_or("");
        }
    });
    sync->Start();
    ASSERT_TRUE(WaitFor([&] { return AllSent(*sync) && hooked > 0; }));
    EXPECT_EQ(ServerGames("taro"), "250");
    EXPECT_EQ(QueryRows(history, "SELECT count(*) FROM outbox"), Rows{"0"});
    EXPECT_EQ(hookedAs, "taro");
    // A game stored later goes at the next request, and the hook runs after that round too.
    StoreGames(1);
    sync->SendNow();
    ASSERT_TRUE(WaitFor([&] { return ServerGames("taro") == "251" && hooked > 1; }));
}

// A kill between the server's commit and the outbox's delete: the rows are sent again, and the
// server still holds each game once.
TEST_F(ClassSync, RowsCommittedButNotDeletedAreSentAgainAndCountedOnce) {
    StoreGames(30);
    const std::string conninfo = PupilConnInfo("taro");
    {
        COutbox outbox(history);
        const auto batch = outbox.Read(100);
        ASSERT_TRUE(batch);
        CClassConnection connection = CClassConnection::Open(conninfo);
        ASSERT_FALSE(SendGames(connection, batch->games).error);
    }
    auto sync = Sync(conninfo);
    sync->Start();
    ASSERT_TRUE(WaitFor([&] { return AllSent(*sync); }));
    EXPECT_EQ(ServerGames("taro"), "30");
    EXPECT_EQ(Value("SELECT count(DISTINCT game_id) FROM games"), "30");
}

TEST_F(ClassSync, AServerDownKeepsTheRowsAndTheRetryAfterItsReturnSendsThem) {
    StoreGames(5);
    const std::string conninfo = PupilConnInfo("taro");
    m_server->Stop();
    auto sync = Sync(conninfo);
    sync->Start();
    ASSERT_TRUE(WaitFor([&] { return sync->State().status == ClassSyncStatus::Failed; }));
    EXPECT_EQ(sync->State().error.kind, ClassErrorKind::Connection);
    EXPECT_EQ(sync->State().unsent, 5);
    EXPECT_EQ(QueryRows(history, "SELECT count(*) FROM outbox"), Rows{"5"});
    m_server->Start();
    // No request: the growing pause alone brings the next round.
    ASSERT_TRUE(WaitFor([&] { return AllSent(*sync); }));
    *m_admin = CClassConnection::Open(m_server->ConnInfo());
    EXPECT_EQ(ServerGames("taro"), "5");
}

TEST_F(ClassSync, DamagedRowsAreSetAsideWithANoteAndTheOthersGo) {
    StoreGames(6);
    ASSERT_TRUE(RunSql(history,
                       // Unreadable: a number that is text.
                       "UPDATE outbox SET seconds = 'long' WHERE id = 2;"
                       // Unsendable: no id the server can read.
                       "UPDATE outbox SET game_id = 'broken' WHERE id = 3;"
                       // Refused by the server alone: a time of the right shape that is none.
                       "UPDATE outbox SET started_at = '2026-13-45T09:00:00Z' WHERE id = 5;"));
    auto sync = Sync(PupilConnInfo("taro"));
    sync->Start();
    ASSERT_TRUE(WaitFor([&] { return AllSent(*sync); }));
    EXPECT_EQ(ServerGames("taro"), "3");
    EXPECT_EQ(sync->State().setAside, 3);
    EXPECT_EQ(QueryRows(history, "SELECT id, set_aside FROM outbox ORDER BY id"),
              (Rows{"2|unreadable", "3|unsendable", "5|unsendable"}));
    const std::lock_guard lock(mutex);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].row, "row 2");
    EXPECT_EQ(notes[1].row, "game broken");
    EXPECT_EQ(notes[2].reason, "unsendable");
}

// A server that refuses each game alone refuses the pupil, not the games: none is set aside.
TEST_F(ClassSync, GamesTheServerRefusesEveryOneAloneAllWait) {
    StoreGames(4);
    const std::string conninfo = PupilConnInfo("taro");
    const std::string classOfTaro = Value("SELECT class_id FROM pupils WHERE role = 'taro'");
    ASSERT_FALSE(m_admin->Execute("DELETE FROM pupils WHERE role = 'taro'"));
    auto sync = Sync(conninfo);
    sync->Start();
    ASSERT_TRUE(WaitFor([&] { return sync->State().status == ClassSyncStatus::Failed; }));
    EXPECT_EQ(sync->State().error.kind, ClassErrorKind::Refused) << sync->State().error.message;
    EXPECT_EQ(sync->State().setAside, 0);
    EXPECT_EQ(QueryRows(history, "SELECT count(*) FROM outbox WHERE set_aside IS NULL"), Rows{"4"});
    ASSERT_FALSE(
        m_admin->Execute("INSERT INTO pupils (role, class_id) VALUES ('taro', $1)", {classOfTaro}));
    ASSERT_TRUE(WaitFor([&] { return AllSent(*sync); }));
    EXPECT_EQ(ServerGames("taro"), "4");
}

TEST_F(ClassSync, APasswordInTheConnectionStringIsRefusedWithoutConnecting) {
    StoreGames(1);
    AddPupil(*m_admin, "1-A", "taro");
    auto sync = Sync(m_server->ConnInfo("taro") + " password=" + GeneratePassword());
    sync->Start();
    sync->SendNow();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(sync->State().status, ClassSyncStatus::PasswordInSettings);
    EXPECT_EQ(sync->State().rounds, 0u);
    EXPECT_EQ(ServerGames("taro"), "0");
}

// A socket that takes connections into its backlog and never answers one.
class SilentServer {
  public:
    SilentServer() : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            ::listen(m_fd, 16) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            m_port = ntohs(address.sin_port);
        }
    }
    ~SilentServer() { ::close(m_fd); }
    // Owns the socket.
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int Port() const { return m_port; }

  private:
    int m_fd;
    int m_port = 0;
};

struct FailingServer {
    const char* name;
    ClassErrorKind kind;
};

void PrintTo(const FailingServer& row, std::ostream* out) {
    *out << row.name;
}

class FailingClassServer : public ClassSync, public testing::WithParamInterface<FailingServer> {
  protected:
    std::string ConnInfo() {
        const std::string name = GetParam().name;
        if (name == "WrongServer") {
            return "host=" + (folder / "no-server-here").string() + " dbname=wendrake user=taro";
        }
        if (name == "SilentServer") {
            return "host=127.0.0.1 port=" + std::to_string(silent.Port()) +
                   " dbname=wendrake user=taro";
        }
        return PupilConnInfo("taro", "not-the-password");
    }

    SilentServer silent;
};

TEST_P(FailingClassServer, TheGameGoesOnUnheldAndTheStateSaysWhy) {
    ASSERT_NE(silent.Port(), 0);
    auto sync = Sync(ConnInfo(), {.connectTimeout = 2});
    CHistoryWriter writer(history, {}, kHistoryRetryInterval, {}, HistoryOutbox::Class);
    sync->Start();
    for (int game = 0; game < 3; ++game) {
        const auto start = std::chrono::steady_clock::now();
        writer.Enqueue(MakeGame("2026-12-01T09:00:0" + std::to_string(game) + "Z", 30, 0, 5.0f));
        sync->SendNow();
        const ClassSyncState state = sync->State();
        EXPECT_LT(std::chrono::steady_clock::now() - start, kGameEndBound) << state.rounds;
        std::this_thread::sleep_for(200ms);
    }
    ASSERT_TRUE(WaitFor([&] { return sync->State().status == ClassSyncStatus::Failed; }));
    EXPECT_EQ(sync->State().error.kind, GetParam().kind) << sync->State().error.message;
    EXPECT_EQ(writer.Finish(5s), 0u);
    EXPECT_EQ(QueryRows(history,
                        "SELECT (SELECT count(*) FROM games), (SELECT count(*) FROM"
                        " outbox)"),
              Rows{"3|3"});
    const auto start = std::chrono::steady_clock::now();
    sync->Stop(100ms);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

INSTANTIATE_TEST_SUITE_P(Servers, FailingClassServer,
                         testing::Values(FailingServer{"WrongServer", ClassErrorKind::Connection},
                                         FailingServer{"SilentServer", ClassErrorKind::Connection},
                                         FailingServer{"RefusedPassword",
                                                       ClassErrorKind::Authentication}));

struct ConnInfoCase {
    const char* name;
    const char* conninfo;
    bool password;
};

void PrintTo(const ConnInfoCase& row, std::ostream* out) {
    *out << row.name;
}

class PasswordInConnInfo : public testing::TestWithParam<ConnInfoCase> {};

TEST_P(PasswordInConnInfo, OnlyAPasswordKeywordOrAUriPasswordCounts) {
    EXPECT_EQ(HoldsPassword(GetParam().conninfo), GetParam().password);
}

INSTANTIATE_TEST_SUITE_P(
    ConnInfos, PasswordInConnInfo,
    testing::Values(
        ConnInfoCase{"Plain", "host=school dbname=wendrake user=a3-taro", false},
        ConnInfoCase{"Keyword", "host=school user=a3-taro password=secret", true},
        ConnInfoCase{"SpacedKeyword", "host=school user=a3-taro password = 'se cret'", true},
        ConnInfoCase{"PasswordFile", "host=school user=a3-taro passfile=/home/a3/.pgpass", false},
        ConnInfoCase{"WordInAValue", "host=school user=password_keeper", false},
        ConnInfoCase{"UriWithPassword", "postgresql://a3-taro:secret@school/wendrake", true},
        ConnInfoCase{"UriWithoutPassword", "postgresql://a3-taro@school:5432/wendrake", false}));

}  // namespace
