// Prints how long the statistics window takes to open, painted, on a history of 100,000 games:
// played over three years (about 90 a day, so 2,700 in the last 30 days), and the worst case
// of all 100,000 in the last 30 days. Offscreen unless a platform is named.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/statistics_reader.h"
#include "bench/history/generated_history.h"
#include "bench/support/window_timing.h"
#include "dialogs/statistics/statistics_wnd.h"
#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"

namespace {

constexpr int kGames = 100000;
constexpr int kRuns = 7;

// Each run opens the file afresh, as the first opening in a run of the program does.
bool MeasureOpening(const std::filesystem::path& file, const char* what, std::time_t now) {
    std::vector<double> opens;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        CHistoryStore store(file);
        CStatisticsReader reader(store);
        CStatisticsWnd window(reader, nullptr, [now] { return now; });
        if (!ShowPainted(window)) {
            return false;
        }
        opens.push_back(MillisecondsSince(timer));
        if (!window.Message().isEmpty()) {
            std::fprintf(stderr, "the history was not read\n");
            return false;
        }
    }
    std::printf("  %-44s %8.1f ms %8.1f ms\n", what, Median(opens),
                *std::min_element(opens.begin(), opens.end()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const CWindowBenchApp bench(argc, argv);
    const std::filesystem::path file = bench.Folder() / kHistoryFileName;
    const std::time_t now = std::time(nullptr);
    std::printf("opening the statistics window on %d games, %d runs (median, best)\n", kGames,
                kRuns);
    GenerateHistory(file, kGames, 3 * 365, now);
    std::printf("  file of %.0f MB\n", std::filesystem::file_size(file) / 1e6);
    if (!MeasureOpening(file, "over three years:", now)) {
        return 1;
    }
    GenerateHistory(file, kGames, 30, now);
    return MeasureOpening(file, "all in the last 30 days:", now) ? 0 : 1;
}
