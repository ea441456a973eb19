// Each key's mastery at a drill's start, read from a history of 100,000 games with key times:
// the query of the latest games of a kind and the averages over them. Nine games in ten are
// romaji, so the kana games lie far apart in the history.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "engine/drill/key_mastery.h"
#include "engine/drill/mode_keys.h"
#include "engine/history/history_file_reader.h"
#include "engine/history/history_schema.h"
#include "engine/history/key_times_query.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kGames = 100000;

// Games five minutes apart, every tenth of kana input; each times every key of its mode.
constexpr const char* kGenerate = R"sql(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1)
INSERT INTO games (id, started_at, seconds, questions, hits, misses, accuracy, kpm, score,
    grade, mode)
SELECT i, strftime('%Y-%m-%dT%H:%M:%SZ', 1700000000 + i * 300, 'unixepoch'), 60, 20, 300, 10,
    96.8, 300, 5000, 'B', CASE WHEN i % 10 = 0 THEN 'kana' ELSE 'strict' END FROM n;
)sql";

constexpr const char* kGenerateTimes = R"sql(
WITH RECURSIVE
    romaji(key) AS (SELECT 97 UNION ALL SELECT key + 1 FROM romaji WHERE key < 122),
    keys(key, kana) AS (SELECT key, 0 FROM romaji UNION ALL SELECT 45, 0
        UNION ALL SELECT key + 256 - 65, 1 FROM romaji
        UNION ALL SELECT key + 256 - 33, 1 FROM romaji)
INSERT INTO game_key_times
SELECT g.id, k.key, 3 + (g.id * 7 + k.key) % 5, 10 + (g.id + k.key) % 20, (g.id * k.key) % 3
FROM games g JOIN keys k ON k.kana = (g.mode = 'kana') ORDER BY g.id, k.key;
)sql";

bool Run(sqlite3* db, const char* sql, int games = 0) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_bind_int(statement, 1, games);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return done;
}

// The file as the writer leaves it: our schema and version, in WAL mode.
bool Generate(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    const std::string header = "PRAGMA application_id = " + std::to_string(kHistoryApplicationId) +
                               "; PRAGMA user_version = " + std::to_string(kHistorySchemaVersion) +
                               ";";
    const bool made = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                      sqlite3_exec(db, std::string(HistorySchemaSql()).c_str(), nullptr, nullptr,
                                   nullptr) == SQLITE_OK &&
                      sqlite3_exec(db, header.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                      Run(db, kGenerate, kGames) && Run(db, kGenerateTimes) &&
                      sqlite3_exec(db, "COMMIT; PRAGMA journal_mode = WAL", nullptr, nullptr,
                                   nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return made;
}

const std::filesystem::path& History() {
    // Made once: the benchmark library runs each function several times to find its count.
    static const TempFolder folder;
    static const bool made = Generate(folder / kHistoryFileName);
    static const std::filesystem::path file = made ? folder / kHistoryFileName : "";
    return file;
}

void MasteryOfHistory(benchmark::State& state, HistoryKeys kind, DrillMode mode) {
    if (History().empty()) {
        state.SkipWithError("the history was not made");
        return;
    }
    CHistoryFileReader reader(History());
    std::int64_t games = 0;
    for (auto _ : state) {
        CKeyMastery mastery(mode, DrillSettings{});
        games = 0;
        const bool read = reader.ReadKeyTimes(kind, kMasteryGames, [&](const KeyTimes& times) {
            mastery.AddGame(times);
            ++games;
        });
        if (!read) {
            state.SkipWithError("the history was not read");
            break;
        }
        benchmark::DoNotOptimize(mastery.Standing('a'));
    }
    state.counters["games"] = static_cast<double>(games);
}

void BM_MasteryRomajiOf100000(benchmark::State& state) {
    MasteryOfHistory(state, HistoryKeys::Characters, DrillMode::Romaji);
}
BENCHMARK(BM_MasteryRomajiOf100000)->Unit(benchmark::kMillisecond);

void BM_MasteryKanaOf100000(benchmark::State& state) {
    MasteryOfHistory(state, HistoryKeys::Kana, DrillMode::Kana);
}
BENCHMARK(BM_MasteryKanaOf100000)->Unit(benchmark::kMillisecond);

// The game end's update on the window thread: one game of every romaji key timed.
void BM_MasteryAddGame(benchmark::State& state) {
    CKeyMastery mastery(DrillMode::Romaji, DrillSettings{});
    KeyTimes times;
    for (const char key : ModeKeys(DrillMode::Romaji)) {
        times.Add(static_cast<unsigned char>(key), 3, key == 'k');
    }
    for (auto _ : state) {
        mastery.AddGame(times);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MasteryAddGame);

}  // namespace
