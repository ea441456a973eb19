#include <benchmark/benchmark.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "engine/reading/reading_check.h"
#include "engine/reading/reading_generator.h"
#include "engine/reading/sentence_cutter.h"
#include "tests/reading/number_sentence_table.h"
#include "tests/reading/sentence_table.h"

namespace {

// Forty characters of ordinary text: kanji, kana and a loanword.
const std::string kSentence =
    "昨日の夕方は友達と駅前の新しい喫茶店で熱いコーヒーを飲みながら長い間話しました。";

const std::vector<std::string> kSentences = {
    "今日は東京へ行きました。", "田中さんはコーヒーを飲みます。", "ああ、きれいな夕焼けだ！",
    "三人は山を下りた。", kSentence};

void BM_OneSentence(benchmark::State& state) {
    CReadingGenerator generator;
    if (generator.Open() != TaggerState::Ready) {
        state.SkipWithError("no dictionary");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.GenerateUtf8(kSentence));
    }
}
BENCHMARK(BM_OneSentence)->Unit(benchmark::kMicrosecond);

// A pasted text of ten thousand sentences cut and read, as the text window's worker does.
void BM_TenThousandSentences(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 10000; ++i) {
        text += kSentences[static_cast<std::size_t>(i) % kSentences.size()];
    }
    CReadingGenerator generator;
    for (auto _ : state) {
        for (const std::string& sentence : CutSentences(text)) {
            benchmark::DoNotOptimize(generator.GenerateUtf8(sentence));
        }
    }
}
BENCHMARK(BM_TenThousandSentences)->Unit(benchmark::kMillisecond);

// The check window's comparison of a thousand pairs, in UTF-8 and in code page 932. The window
// itself compares the pairs a game asks, at most 500 of a file's first 1000 lines
// (BM_CheckFile).
void BM_CompareThousandPairs(benchmark::State& state) {
    const bool cp932 = state.range(0) == 1;
    const TextEncoding encoding = cp932 ? TextEncoding::Cp932 : TextEncoding::Utf8;
    const std::string cp932Question = "\x8d\xa1\x93\xfa\x82\xcd\x90\xb0\x82\xea\x81\x42";
    CReadingGenerator generator;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            benchmark::DoNotOptimize(CompareWithReading(
                generator,
                cp932 ? cp932Question : kSentences[static_cast<std::size_t>(i) % kSentences.size()],
                "kyou ha hare.", encoding));
        }
    }
}
BENCHMARK(BM_CompareThousandPairs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CheckFile(benchmark::State& state) {
    std::vector<std::string> lines;
    for (int i = 0; i < 2000; ++i) {
        lines.push_back(kSentences[static_cast<std::size_t>(i) % kSentences.size()]);
        lines.push_back("kyou ha hare.");
    }
    CReadingGenerator generator;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckReadings(generator, lines, TextEncoding::Utf8));
    }
}
BENCHMARK(BM_CheckFile)->Unit(benchmark::kMillisecond);

// Opening MeCab and the dictionary, as the first reading of a run does.
void BM_OpenDictionary(benchmark::State& state) {
    for (auto _ : state) {
        CReadingGenerator generator;
        benchmark::DoNotOptimize(generator.Open());
    }
}
BENCHMARK(BM_OpenDictionary)->Unit(benchmark::kMicrosecond);

void PrintTableAccuracy(CReadingGenerator& generator, const char* title,
                        std::span<const SentenceRow> table) {
    int exact = 0;
    int sameReading = 0;
    int ambiguous = 0;
    for (const SentenceRow& row : table) {
        const std::optional<GeneratedAnswer> answer = generator.GenerateUtf8(row.sentence);
        if (!answer) {
            std::printf("no dictionary: no accuracy\n");
            return;
        }
        exact += answer->romaji == row.typed;
        sameReading += SameReading(answer->romaji, row.typed);
        ambiguous += answer->ambiguousReading;
    }
    std::printf(
        "%s, %zu sentences: %d spelled as a typist writes them, %d with the same reading "
        "(spaces and spelling choices aside), %d marked as read two ways\n",
        title, table.size(), exact, sameReading, ambiguous);
}

// The margin that marks a reading unsure, measured: how far the nearest other reading of each
// sentence lies, for the rows that have one within twice the margin.
void PrintNearestOtherReadings(CReadingGenerator& generator, std::span<const SentenceRow> table) {
    for (const SentenceRow& row : table) {
        const std::optional<long> cost =
            generator.OtherReadingCost(row.sentence, 2 * kSureReadingMargin);
        if (cost) {
            std::printf("  %5ld %s%s\n", *cost, std::string(row.sentence).c_str(),
                        *cost < kSureReadingMargin ? "  (marked)" : "");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CReadingGenerator generator;
    PrintTableAccuracy(generator, "General table", kSentenceTable);
    PrintTableAccuracy(generator, "Numbers table", kNumberSentenceTable);
    std::printf("Nearest other reading within %ld (a mark below %ld):\n", 2 * kSureReadingMargin,
                kSureReadingMargin);
    PrintNearestOtherReadings(generator, kSentenceTable);
    PrintNearestOtherReadings(generator, kNumberSentenceTable);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
