// Choosing the words of a drill's question from a list of 20,000 made-up words, with twelve
// keys joined and the focus key among them, and making the chooser at a drill game's start.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/base/text_encoding.h"
#include "engine/drill/drill_words.h"
#include "engine/drill/mode_keys.h"

namespace {

constexpr int kWords = 20000;
// The first twelve keys of the usual order, then the rest.
constexpr std::string_view kLetters = "uiaonkshertmygbdjcpzfwv-";
constexpr std::string_view kJoined = "uiaonkshertm";

// Words of 2 to 8 letters, drawn mostly from the joined keys as real words are; 1 to 3 kanji
// written; grades 0 to 8.
std::vector<DrillWord> MadeUpWords() {
    std::mt19937 random(20);
    std::vector<DrillWord> words(kWords);
    const std::string_view kana = ModeKeys(DrillMode::Kana);
    for (DrillWord& word : words) {
        const std::size_t letters = 2 + random() % 7;
        for (std::size_t i = 0; i < letters; ++i) {
            const std::size_t pool = random() % 4 == 0 ? kLetters.size() : kJoined.size();
            word.romaji += kLetters[random() % pool];
            word.kanaKeys += kana[random() % kana.size()];
        }
        for (std::size_t i = 0; i < 1 + random() % 3; ++i) {
            AppendUtf8(word.written, static_cast<char32_t>(0x4E00 + random() % 2000));
        }
        word.grade = static_cast<std::int8_t>(random() % 9);
    }
    return words;
}

const std::vector<DrillWord>& Words() {
    static const std::vector<DrillWord> words = MadeUpWords();
    return words;
}

void BM_DrillQuestionWords(benchmark::State& state) {
    const CDrillPlan plan(Words(), DrillMode::Romaji, kJoined);
    std::mt19937 random(5);
    CDrillWordChooser chooser(Words(), plan, 'k', 3, [&random] { return random(); });
    const DrillWordsFit fits = [](const std::vector<const DrillWord*>& words) {
        return FitsQuestionLine(words, DrillMode::Romaji);
    };
    std::size_t words = 0;
    for (auto _ : state) {
        const auto question = chooser.NextQuestion(fits);
        words += question.size();
        benchmark::DoNotOptimize(question.data());
    }
    state.counters["pool"] = static_cast<double>(chooser.Words());
    state.counters["words"] =
        benchmark::Counter(static_cast<double>(words), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrillQuestionWords)->Unit(benchmark::kMicrosecond);

void BM_DrillChooserStart(benchmark::State& state) {
    const CDrillPlan plan(Words(), DrillMode::Romaji, kJoined);
    std::mt19937 random(5);
    for (auto _ : state) {
        CDrillWordChooser chooser(Words(), plan, 'k', 3, [&random] { return random(); });
        benchmark::DoNotOptimize(chooser.Words());
    }
}
BENCHMARK(BM_DrillChooserStart)->Unit(benchmark::kMicrosecond);

void BM_DrillPlanOfTheList(benchmark::State& state) {
    for (auto _ : state) {
        const CDrillPlan plan(Words(), DrillMode::Romaji, kJoined);
        benchmark::DoNotOptimize(plan.Order().data());
    }
}
BENCHMARK(BM_DrillPlanOfTheList)->Unit(benchmark::kMicrosecond);

}  // namespace
