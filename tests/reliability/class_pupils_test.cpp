// A class of pupils' processes against one real server: each plays, stores and sends its games
// while the server is stopped and started twice and one pupil is killed mid-send; every game
// ends on the server once and in its pupil's history.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/class/class_connection.h"
#include "engine/class/class_roster.h"
#include "engine/class/class_schema.h"
#include "engine/history/history_schema.h"
#include "tests/reliability/support/child_process.h"
#include "tests/reliability/support/game_player.h"
#include "tests/support/history_files.h"
#include "tests/support/postgres_server.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using Rows = std::vector<std::string>;

constexpr int kPupils = 40;
constexpr int kGamesEach = 25;
// A pause between games spreads each pupil's games over the server's stops and past them,
// so that the last games find it back.
constexpr int kPauseMs = 200;
// The pupil killed, and after how many of its games.
constexpr int kKilled = 7;
constexpr int kPlayedBeforeKill = 12;

struct Pupil {
    std::string role;
    std::unique_ptr<TempFolder> folder;
    std::vector<std::string> environment;
    std::unique_ptr<ChildProcess> process;
    int played = 0;
};

std::string Single(CClassConnection& connection, const std::string& sql) {
    const struct QueryRows rows = connection.Query(sql);
    EXPECT_FALSE(rows.error) << rows.error.message;
    return rows.rows.empty() ? "" : rows.rows[0][0].value_or("null");
}

TEST(ClassPupils, EveryGameReachesTheServerOnceThroughStopsAndAKill) {
    if (!PostgresServer::Programs()) {
        GTEST_SKIP() << PostgresServer::kMissing;
    }
    PostgresServer server;
    auto admin = CClassConnection::Open(server.ConnInfo());
    ASSERT_TRUE(admin.IsOpen()) << admin.OpenError().message;
    ASSERT_EQ(InitClassSchema(admin).outcome, SchemaInit::Made);
    ASSERT_FALSE(AddClass(admin, "2-B"));
    std::vector<Pupil> pupils(kPupils);
    for (int p = 0; p < kPupils; ++p) {
        Pupil& pupil = pupils[p];
        pupil.role = "pupil" + std::to_string(p);
        pupil.folder = std::make_unique<TempFolder>();
        const NewRole made = AddPupil(admin, "2-B", pupil.role);
        ASSERT_FALSE(made.error) << made.error.message;
        const std::filesystem::path passfile = *pupil.folder / ".pgpass";
        std::ofstream(passfile) << made.passwordFileLine << "\n";
        std::filesystem::permissions(
            passfile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        WriteBytes(*pupil.folder / "q.txt", kTypeableQuestions);
        WriteBytes(*pupil.folder / "info.ini", "[QUESTION]\r\nMAX_Q=1\r\n");
        pupil.environment = {"PGPASSFILE=" + passfile.string()};
    }
    const auto start = [&](Pupil& pupil, int games) {
        pupil.process = std::make_unique<ChildProcess>(
            std::vector<std::string>{"class", pupil.folder->Path().string(), std::to_string(games),
                                     std::to_string(kPauseMs), server.ConnInfo(pupil.role)},
            -1, pupil.environment);
    };
    for (Pupil& pupil : pupils) {
        start(pupil, kGamesEach);
    }
    // The server goes away twice while the games are played and sent.
    std::thread outages([&server] {
        for (int outage = 0; outage < 2; ++outage) {
            std::this_thread::sleep_for(700ms);
            server.Stop();
            std::this_thread::sleep_for(700ms);
            server.Start();
        }
    });
    Pupil& killed = pupils[kKilled];
    while (killed.played < kPlayedBeforeKill) {
        const auto line = killed.process->ReadLine(60s);
        ASSERT_TRUE(line);
        killed.played += *line == "played";
    }
    killed.process->Kill();
    killed.process->Wait(10s);
    // Started again, it finds its unsent games in the outbox and plays the rest.
    start(killed, kGamesEach - killed.played);
    outages.join();
    for (Pupil& pupil : pupils) {
        std::string last;
        while (const auto line = pupil.process->ReadLine(300s)) {
            last = *line;
        }
        EXPECT_EQ(last, "sent") << pupil.role;
        EXPECT_EQ(pupil.process->Wait(30s), 0) << pupil.role;
    }
    admin = CClassConnection::Open(server.ConnInfo());
    ASSERT_TRUE(admin.IsOpen()) << admin.OpenError().message;
    EXPECT_EQ(Single(admin, "SELECT count(*) FROM games"), std::to_string(kPupils * kGamesEach));
    EXPECT_EQ(Single(admin, "SELECT count(DISTINCT game_id) FROM games"),
              std::to_string(kPupils * kGamesEach));
    for (Pupil& pupil : pupils) {
        EXPECT_EQ(Single(admin, "SELECT count(*) FROM games WHERE pupil = '" + pupil.role + "'"),
                  std::to_string(kGamesEach))
            << pupil.role;
        const std::filesystem::path history = *pupil.folder / kHistoryFileName;
        EXPECT_EQ(QueryRows(history,
                            "SELECT (SELECT count(*) FROM games),"
                            " (SELECT count(*) FROM outbox)"),
                  Rows{std::to_string(kGamesEach) + "|0"})
            << pupil.role;
    }
}

}  // namespace
