// Storing one finished game: its row, its key and confusion counts and its 20 question times
// in one transaction, synced, on a new file and on one that already holds 100,000 games.
#include <benchmark/benchmark.h>

#include "bench/history/generated_history.h"
#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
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

}  // namespace
