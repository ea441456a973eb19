#include <benchmark/benchmark.h>

#include "bench/engine/question_file_writer.h"
#include "engine/base/profile.h"
#include "engine/base/question_file.h"
#include "engine/base/settings.h"
#include "engine/game/ranking.h"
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

// The start-up read of MAX_Q from a settings file of the given size: the largest that is read,
// and one of 100 MB, which is refused before a byte of it is read.
void BM_ReadMaxQ(benchmark::State& state) {
    TempFolder folder;
    std::string bytes = "[QUESTION]\r\nMAX_Q=5\r\n";
    bytes.resize(static_cast<std::size_t>(state.range(0)), ';');
    WriteBytes(folder / "info.ini", bytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadMaxQ(folder / "info.ini"));
    }
}
BENCHMARK(BM_ReadMaxQ)->Arg(kMaxProfileBytes)->Arg(100 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
