// Prints how long the drills' word list takes from the installed dictionaries (the first drill
// after a change, on the loading thread) and from its cache (every other drill). Skipped when
// EDICT is not installed.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/drill/word_list.h"
#include "tests/support/temp_folder.h"

namespace {

bool HaveEdict(benchmark::State& state) {
    if (!std::filesystem::exists(WordListSources().edict)) {
        state.SkipWithError("edict is not installed");
        return false;
    }
    return true;
}

void BM_WordListFromDictionaries(benchmark::State& state) {
    if (!HaveEdict(state)) {
        return;
    }
    for (auto _ : state) {
        const WordListLoad load = LoadWordList(WordListSources(), {});
        benchmark::DoNotOptimize(load.words.data());
        state.counters["words"] = static_cast<double>(load.words.size());
    }
}
BENCHMARK(BM_WordListFromDictionaries)->Unit(benchmark::kMillisecond);

// The dictionaries' files are stamped and the cache read, checked and parsed.
void BM_WordListFromCache(benchmark::State& state) {
    if (!HaveEdict(state)) {
        return;
    }
    const TempFolder cache;
    LoadWordList(WordListSources(), cache.Path());
    for (auto _ : state) {
        const WordListLoad load = LoadWordList(WordListSources(), cache.Path());
        if (!load.fromCache) {
            state.SkipWithError("the cache was not read");
            return;
        }
        benchmark::DoNotOptimize(load.words.data());
    }
}
BENCHMARK(BM_WordListFromCache)->Unit(benchmark::kMillisecond);

}  // namespace
