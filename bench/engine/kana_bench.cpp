#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/game/typing_game.h"
#include "engine/kana/kana_judge.h"
#include "tests/support/silent_front_end.h"
#include "tests/support/temp_folder.h"

namespace {

// A line of about 200 characters of romaji words that all read as kana, with the voiced kana,
// small kana and marks that cost a kana typist two keys or Shift.
std::string KanaAnswerLine() {
    const std::string words = "kyou ha shinbun wo yonde kara, gakkou he ikimashita. ";
    std::string line;
    while (line.size() + words.size() <= 200) {
        line += words;
    }
    line.pop_back();
    return line;
}

// The keys of a whole line, as the judge names them.
std::vector<PhysicalKeystroke> KeysOf(const std::string& answer) {
    CKanaJudge judge;
    judge.Begin(answer);
    std::vector<PhysicalKeystroke> keys;
    while (!judge.IsComplete()) {
        keys.push_back(judge.DueKey());
        judge.Type(judge.Due());
    }
    return keys;
}

// Kana keystrokes judged on their own, the line read once before.
void BM_JudgeKanaKeystroke(benchmark::State& state) {
    const std::string answer = KanaAnswerLine();
    std::vector<char> strokes;
    for (const PhysicalKeystroke& key : KeysOf(answer)) {
        strokes.push_back(KanaKeystroke(key.virtualKey, key.shift));
    }
    CKanaJudge judge;
    judge.Begin(answer);
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == strokes.size()) {
            state.PauseTiming();
            judge.Begin(answer);
            next = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(judge.Type(strokes[next++]));
    }
}
BENCHMARK(BM_JudgeKanaKeystroke);

// The whole line typed through the game and the Enter that accepts it: per line the next
// question's kana line is read, which the figure per key includes.
void BM_JudgeKanaLine(benchmark::State& state) {
    TempFolder folder;
    const std::string answer = KanaAnswerLine();
    std::ofstream(folder / "q.txt", std::ios::binary) << "question\r\n" << answer << "\r\n";
    std::ofstream(folder / "info.ini", std::ios::binary)
        << "[QUESTION]\r\nMAX_Q=2000000000\r\n[OPTION]\r\nKANA=1\r\n";
    SilentFrontEnd frontEnd;
    CTypingGame game(frontEnd, [] { return 0u; }, {folder / "q.txt", folder / "info.ini"});
    game.OnTypingStart();
    const std::vector<PhysicalKeystroke> keys = KeysOf(answer);
    for (auto _ : state) {
        for (const PhysicalKeystroke& key : keys) {
            frontEnd.shiftDown = key.shift;
            game.PreTranslateMessage({WM_KEYDOWN, key.virtualKey});
        }
        frontEnd.shiftDown = false;
        game.PreTranslateMessage({WM_KEYDOWN, VK_RETURN});
    }
    if (game.Record().m_nMiss != 0 || game.Record().m_nAsked < 2) {
        state.SkipWithError("the line was not typed through");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size() + 1));
}
BENCHMARK(BM_JudgeKanaLine);

// Game starts on a file of 1,000 lines whose answers all read as kana, strict (argument 0) and
// with kana input (argument 1), from the Space to the first question on screen.
void BM_StartKanaGame(benchmark::State& state) {
    TempFolder folder;
    {
        std::ofstream out(folder / "q.txt", std::ios::binary);
        for (int pair = 0; pair < 500; ++pair) {
            out << "question " << pair << "\r\nkyou ha shinbun wo yonda.\r\n";
        }
    }
    std::ofstream(folder / "info.ini", std::ios::binary)
        << "[QUESTION]\r\nMAX_Q=1\r\n[OPTION]\r\nKANA=" << state.range(0) << "\r\n";
    SilentFrontEnd frontEnd;
    CTypingGame game(frontEnd, [] { return 0u; }, {folder / "q.txt", folder / "info.ini"});
    for (auto _ : state) {
        game.OnTypingStart();
        state.PauseTiming();
        // The only question, typed untimed in the keys of the mode, ends the game for the next
        // start.
        if (game.Judge().TypesKana()) {
            for (const PhysicalKeystroke& key : KeysOf("kyou ha shinbun wo yonda.")) {
                frontEnd.shiftDown = key.shift;
                game.PreTranslateMessage({WM_KEYDOWN, key.virtualKey});
            }
            frontEnd.shiftDown = false;
        } else {
            for (const char c : std::string("kyou ha shinbun wo yonda.")) {
                const std::uint32_t key = c == ' ' ? VK_SPACE : c == '.' ? 190 : c - 'a' + 'A';
                game.PreTranslateMessage({WM_KEYDOWN, key});
            }
        }
        game.PreTranslateMessage({WM_KEYDOWN, VK_RETURN});
        state.ResumeTiming();
    }
    if (game.Record().m_bPlaying != 0) {
        state.SkipWithError("the game did not end");
    }
}
BENCHMARK(BM_StartKanaGame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
