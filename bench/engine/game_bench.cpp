#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/engine/question_file_writer.h"
#include "engine/game/typing_game.h"
#include "tests/support/silent_front_end.h"
#include "tests/support/temp_folder.h"

namespace {

// Typing one answer line of a typical length through and the Enter that accepts it: one hit
// judged per key, the next question drawn per line. The game is long enough never to end
// while the benchmark runs.
void BM_JudgeAnswerLine(benchmark::State& state) {
    TempFolder folder;
    const std::string answer(40, 'a');
    std::ofstream(folder / "q.txt", std::ios::binary) << "question\r\n" << answer << "\r\n";
    std::ofstream(folder / "info.ini", std::ios::binary) << "[QUESTION]\r\nMAX_Q=2000000000\r\n";
    SilentFrontEnd frontEnd;
    CTypingGame game(frontEnd, [] { return 0u; }, {folder / "q.txt", folder / "info.ini"});
    game.OnTypingStart();
    for (auto _ : state) {
        for (std::size_t i = 0; i < answer.size(); ++i) {
            game.PreTranslateMessage({WM_KEYDOWN, 'A'});
        }
        game.PreTranslateMessage({WM_KEYDOWN, VK_RETURN});
    }
    if (game.Record().m_bPlaying == 0) {
        state.SkipWithError("the game ended while measuring");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(answer.size() + 1));
}
BENCHMARK(BM_JudgeAnswerLine);

void BM_JudgeMiss(benchmark::State& state) {
    TempFolder folder;
    std::ofstream(folder / "q.txt", std::ios::binary) << "question\r\nanswer\r\n";
    SilentFrontEnd frontEnd;
    CTypingGame game(frontEnd, [] { return 0u; }, {folder / "q.txt", folder / "info.ini"});
    game.OnTypingStart();
    // A miss: judged, refused and drawn, the beep silent here.
    for (auto _ : state) {
        game.PreTranslateMessage({WM_KEYDOWN, 'Z'});
    }
    if (game.Record().m_bPlaying == 0) {
        state.SkipWithError("the game was not running");
    }
}
BENCHMARK(BM_JudgeMiss);

// Start, from the Space to the first question, answering the only question untimed so that
// the game is ready for the next start.
void MeasureStarts(benchmark::State& state, const TempFolder& folder) {
    std::ofstream(folder / "info.ini", std::ios::binary) << "[QUESTION]\r\nMAX_Q=1\r\n";
    SilentFrontEnd frontEnd;
    CTypingGame game(frontEnd, [] { return 0u; }, {folder / "q.txt", folder / "info.ini"});
    const std::string answer = "answer line 0";
    for (auto _ : state) {
        game.OnTypingStart();
        state.PauseTiming();
        for (const char c : answer) {
            const std::uint32_t key = c == ' ' ? VK_SPACE : c >= 'a' ? c - 'a' + 'A' : c;
            game.PreTranslateMessage({WM_KEYDOWN, key});
        }
        game.PreTranslateMessage({WM_KEYDOWN, VK_RETURN});
        state.ResumeTiming();
    }
}

// Files of 1,000 and 10,000,000 lines: the game reads only its first thousand lines, so both
// must cost the same.
void BM_StartGame(benchmark::State& state) {
    TempFolder folder;
    WriteQuestionFile(folder / "q.txt", static_cast<std::size_t>(state.range(0)));
    MeasureStarts(state, folder);
}
BENCHMARK(BM_StartGame)->Arg(1000)->Arg(10000000)->Unit(benchmark::kMicrosecond);

// The same thousand lines followed by a hole up to 10 GiB, which takes no disk.
void BM_StartGameOnSparseTenGiB(benchmark::State& state) {
    TempFolder folder;
    WriteQuestionFile(folder / "q.txt", 1000);
    std::filesystem::resize_file(folder / "q.txt", std::uintmax_t{10} << 30);
    MeasureStarts(state, folder);
}
BENCHMARK(BM_StartGameOnSparseTenGiB)->Unit(benchmark::kMicrosecond);

}  // namespace
