#include <benchmark/benchmark.h>

#include "bench/engine/question_file_writer.h"
#include "engine/question_file.h"
#include "engine/ranking.h"
#include "tests/support/temp_folder.h"

namespace {

// The editor's load: every line of a file of a million lines.
void BM_LoadAllLines(benchmark::State& state) {
    TempFolder folder;
    WriteQuestionFile(folder / "q.txt", static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        QuestionLoad load = LoadQuestionLines(folder / "q.txt", kUnlimitedLines);
        benchmark::DoNotOptimize(load.lines.data());
    }
}
BENCHMARK(BM_LoadAllLines)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One ranked game's update: lock, read, merge, and a replacement flushed to disk. A score equal
// to the fifth always enters, so every iteration writes.
void BM_RankingUpdate(benchmark::State& state) {
    TempFolder folder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UpdateStoredRanking(folder / "info.ini", 6000));
    }
}
BENCHMARK(BM_RankingUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
