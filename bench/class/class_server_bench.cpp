// Starts a class server of its own (as the tests do, with the server's default durability),
// lets 40 pupils, each a thread with its own connection and role, send batches of 25 games at
// once, and prints the games a second the server took and the size of a game's row.
// Usage: class_server_bench [BATCHES_PER_PUPIL]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/class/class_roster.h"
#include "engine/class/class_schema.h"
#include "engine/class/game_sender.h"
#include "tests/support/postgres_server.h"

namespace {

constexpr int kPupils = 40;
constexpr int kGamesPerBatch = 25;

ClassGameRow Game(int pupil, int number) {
    ClassGameRow row;
    char id[40];
    std::snprintf(id, sizeof id, "%08x-0000-4000-8000-%012d", pupil, number);
    row.gameId = id;
    row.startedAt = "2026-12-01T09:00:00Z";
    row.seconds = 62.4f;
    row.questions = 20;
    row.hits = 212;
    row.misses = 9;
    row.accuracy = 95.9f;
    row.kpm = 203.8;
    row.score = 512;
    row.grade = 3;
    row.mode = "strict";
    row.lesson = "romaji/07-t-y-o.txt";
    row.passed = true;
    return row;
}

std::string One(CClassConnection& connection, const char* sql) {
    QueryRows rows = connection.Query(sql);
    if (rows.error || rows.rows.empty()) {
        std::fprintf(stderr, "%s: %s\n", sql, rows.error.message.c_str());
        std::exit(1);
    }
    return rows.rows[0][0].value_or("");
}

}  // namespace

int main(int argc, char** argv) {
    const int batches = argc > 1 ? std::atoi(argv[1]) : 40;
    if (!PostgresServer::Programs()) {
        std::puts(PostgresServer::kMissing);
        return 0;
    }
    PostgresServer server;
    CClassConnection admin = CClassConnection::Open(server.ConnInfo());
    if (InitClassSchema(admin).outcome != SchemaInit::Made || AddClass(admin, "bench")) {
        std::fputs("cannot make the schema\n", stderr);
        return 1;
    }
    std::vector<CClassConnection> pupils;
    for (int pupil = 0; pupil < kPupils; ++pupil) {
        const std::string role = "pupil" + std::to_string(pupil);
        const NewRole made = AddPupil(admin, "bench", role);
        pupils.push_back(
            CClassConnection::Open(server.ConnInfo(role) + " password=" + made.password));
        if (!pupils.back().IsOpen()) {
            std::fprintf(stderr, "%s: %s\n", role.c_str(),
                         pupils.back().OpenError().message.c_str());
            return 1;
        }
    }

    std::atomic<bool> go{false};
    std::atomic<long> refused{0};
    std::vector<std::thread> threads;
    for (int pupil = 0; pupil < kPupils; ++pupil) {
        threads.emplace_back([&, pupil] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            for (int batch = 0; batch < batches; ++batch) {
                std::vector<ClassGameRow> rows;
                for (int game = 0; game < kGamesPerBatch; ++game) {
                    rows.push_back(Game(pupil, batch * kGamesPerBatch + game));
                }
                if (SendGames(pupils[pupil], rows).error) {
                    refused += 1;
                }
            }
        });
    }
    const auto start = std::chrono::steady_clock::now();
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const long games = std::stol(One(admin, "SELECT count(*) FROM games"));
    std::printf("pupils %d, batches of %d games, %d batches each, refused batches %ld\n", kPupils,
                kGamesPerBatch, batches, refused.load());
    std::printf("games stored %ld in %.2f s: %.0f games/s, %.0f batches/s\n", games, seconds,
                games / seconds, games / kGamesPerBatch / seconds);
    std::printf("row of a game: %s bytes (pg_column_size of the row)\n",
                One(admin, "SELECT round(avg(pg_column_size(g.*)))::text FROM games g").c_str());
    std::printf(
        "table with its indexes: %s bytes a game\n",
        One(admin, "SELECT (pg_total_relation_size('games') / count(*))::text FROM games").c_str());
    return 0;
}
