#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/game/typing_game.h"
#include "tests/support/silent_front_end.h"
#include "tests/support/temp_folder.h"

namespace {

// A 200-character line of romaji words with spaces and full stops, as a long question has it.
std::string LongAnswerLine() {
    const std::string words = "kyou ha shinbun wo yonde kara, gakkou he ikimashita. ";
    std::string line;
    while (line.size() < 200) {
        line += words;
    }
    line.resize(200);
    while (line.back() == ' ' || line.back() == ',') {
        line.back() = 'a';
    }
    return line;
}

std::uint32_t KeyOf(char c) {
    switch (c) {
        case ' ':
            return VK_SPACE;
        case '.':
            return 190;
        case ',':
            return 188;
        default:
            return static_cast<std::uint32_t>(c - 'a' + 'A');
    }
}

// Typing the whole 200-character line and the Enter that accepts it, in strict judging
// (argument 0) and with alternative spellings (argument 1). Per line the judge is set up for
// the next question, and in the second mode each hit also gives the spelling to redraw; both
// are counted in the figure per key.
void BM_JudgeLongLine(benchmark::State& state) {
    TempFolder folder;
    const std::string answer = LongAnswerLine();
    std::ofstream(folder / "q.txt", std::ios::binary) << "question\r\n" << answer << "\r\n";
    std::ofstream(folder / "info.ini", std::ios::binary)
        << "[QUESTION]\r\nMAX_Q=2000000000\r\n[OPTION]\r\nROMAJI=" << state.range(0) << "\r\n";
    SilentFrontEnd frontEnd;
    CTypingGame game(frontEnd, [] { return 0u; }, {folder / "q.txt", folder / "info.ini"});
    game.OnTypingStart();
    for (auto _ : state) {
        for (const char c : answer) {
            game.PreTranslateMessage({WM_KEYDOWN, KeyOf(c)});
        }
        game.PreTranslateMessage({WM_KEYDOWN, VK_RETURN});
    }
    if (game.Record().m_nMiss != 0 || game.Record().m_nAsked < 2) {
        state.SkipWithError("the line was not typed through");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(answer.size() + 1));
}
BENCHMARK(BM_JudgeLongLine)->Arg(0)->Arg(1);

}  // namespace
