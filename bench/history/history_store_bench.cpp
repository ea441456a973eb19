// Storing one finished game: its row, its key counts, key times and confusions and its 20
// question times in one transaction, synced, on a new file and on one that already holds
// 100,000 games; and what a game end costs the window thread while another program holds the
// file.
#include <benchmark/benchmark.h>

#include "bench/history/generated_history.h"
#include "engine/history/history_recorder.h"
#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
#include "engine/history/history_writer.h"
#include "tests/support/held_transaction.h"
#include "tests/support/temp_folder.h"

namespace {

void StoreGames(benchmark::State& state, CHistoryStore& store) {
    const FinishedGame game = TypicalGame(7, std::time(nullptr));
    if (store.Open() != HistoryState::Ready) {
        state.SkipWithError("the history did not open");
        return;
    }
    for (auto _ : state) {
        if (!store.Store(game)) {
            state.SkipWithError("a game was not stored");
            break;
        }
    }
}

void BM_StoreGameInNewHistory(benchmark::State& state) {
    TempFolder folder;
    CHistoryStore store(folder / kHistoryFileName);
    StoreGames(state, store);
}
BENCHMARK(BM_StoreGameInNewHistory)->Unit(benchmark::kMillisecond);

void BM_StoreGameAfter100000(benchmark::State& state) {
    // Made once: the benchmark library runs this function several times to find its count.
    static const TempFolder folder;
    static const bool generated =
        (GenerateHistory(folder / kHistoryFileName, 100000, 3 * 365, std::time(nullptr)), true);
    CHistoryStore store(folder / kHistoryFileName);
    StoreGames(state, store);
    benchmark::DoNotOptimize(generated);
}
BENCHMARK(BM_StoreGameAfter100000)->Unit(benchmark::kMillisecond);

// The game end hands the game to the writer's queue and returns; the writer meets the lock on
// its own thread. Few iterations: each game waits in the queue, 130 KB of key tables apiece.
void BM_GameEndWhileAnotherProgramHoldsTheFile(benchmark::State& state) {
    TempFolder folder;
    {
        CHistoryStore store(folder / kHistoryFileName);
        store.Store(TypicalGame(7, std::time(nullptr)));
    }
    HeldTransaction held(folder / kHistoryFileName, "BEGIN IMMEDIATE");
    if (!held.Held()) {
        state.SkipWithError("the lock was not taken");
        return;
    }
    const FinishedGame game = TypicalGame(7, std::time(nullptr));
    CHistoryWriter writer(folder / kHistoryFileName, {});
    for (auto _ : state) {
        writer.Enqueue(game);
    }
    writer.Finish(std::chrono::milliseconds(0));
}
BENCHMARK(BM_GameEndWhileAnotherProgramHoldsTheFile)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

// What the window thread spends when a game ends: the sink's whole work, with the writer free
// to store each game on its own thread.
void BM_GameEndThroughTheRecorder(benchmark::State& state) {
    TempFolder folder;
    const FinishedGame game = TypicalGame(7, std::time(nullptr));
    CHistoryWriter writer(folder / kHistoryFileName, {});
    CHistoryRecorder recorder(writer);
    for (auto _ : state) {
        recorder.OnGameFinished(game);
    }
    writer.Finish(std::chrono::seconds(30));
}
BENCHMARK(BM_GameEndThroughTheRecorder)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
