// Prints how long the question file check takes to open on a q.txt of a million lines, with
// its list filled and painted: the check itself, then the whole window; then the longest the
// window waits, from its opening until its readings are in, on a question line of 1 MB and on
// five of 100,000 characters. Offscreen unless a platform is named.
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/event_loop_gap.h"
#include "bench/support/window_timing.h"
#include "dialogs/question_check_dlg.h"
#include "engine/base/question_file.h"
#include "engine/game/question_check.h"

namespace {

constexpr int kLines = 1000000;
constexpr int kRuns = 5;

// One pair in ten repeats an earlier one and one in ten has a full-width letter in its answer,
// so the list holds a hundred thousand rows, with every line past the thousandth on top.
void WriteQuestionFile(const std::filesystem::path& path, bool utf8) {
    std::ofstream out(path, std::ios::binary);
    const char* station = utf8 ? "東京駅" : "\x93\x8c\x8b\x9e\x89\x77";
    const char* fullWidthA = utf8 ? "ａ" : "\x82\x81";
    for (int pair = 0; pair < kLines / 2; ++pair) {
        const int number = pair % 10 == 3 ? pair - 1 : pair;
        out << station << ' ' << number << "\r\ntoukyou eki " << number
            << (pair % 10 == 7 ? fullWidthA : "") << "\r\n";
    }
}

// The pairs' questions are count lines of chars characters each.
void WriteLongQuestions(const std::filesystem::path& path, int count, int chars) {
    std::ofstream out(path, std::ios::binary);
    const std::string words = "今日は東京へ行きました";
    for (int pair = 0; pair < count; ++pair) {
        for (int written = 0; written < chars; written += 11) {
            out << words;
        }
        out << "\r\nkyou ha toukyou he ikimashita\r\n";
    }
}

bool TimeLongQuestions(const GamePaths& paths, const char* what, int count, int chars) {
    WriteLongQuestions(paths.questions, count, chars);
    CEventLoopGap gap;
    gap.Start();
    QElapsedTimer timer;
    timer.start();
    CQuestionCheckDlg dlg(nullptr, paths);
    if (!ShowPainted(dlg)) {
        return false;
    }
    const double opened = MillisecondsSince(timer);
    auto* readings = dlg.findChild<QLabel*>("IDC_READING_SUMMARY");
    if (!QTest::qWaitFor(
            [&] {
                return readings->text().contains(QStringLiteral("組の答え")) ||
                       readings->text().contains(QStringLiteral("見つかりません"));
            },
            600000)) {
        std::fprintf(stderr, "the readings never came\n");
        return false;
    }
    std::printf("  %-30s opened in %8.1f ms, readings in %8.1f ms, longest wait %8.1f ms\n", what,
                opened, MillisecondsSince(timer), gap.LongestMs());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const CWindowBenchApp bench(argc, argv);
    const std::filesystem::path root = bench.Folder();
    const GamePaths paths{root / "q.txt", root / "info.ini"};
    std::printf("q.txt of %d lines, 100,000 problems, %d runs each (median, best)\n", kLines,
                kRuns);
    for (const bool utf8 : {false, true}) {
        WriteQuestionFile(paths.questions, utf8);
        std::vector<double> checks;
        std::vector<double> opens;
        std::size_t problems = 0;
        for (int run = 0; run < kRuns; ++run) {
            const QuestionLoad load = LoadQuestionLines(paths.questions, kUnlimitedLines);
            QElapsedTimer timer;
            timer.start();
            problems = CheckQuestionLines(load.lines).size();
            checks.push_back(MillisecondsSince(timer));

            timer.restart();
            CQuestionCheckDlg dlg(nullptr, paths);
            if (!ShowPainted(dlg)) {
                return 1;
            }
            opens.push_back(MillisecondsSince(timer));
        }
        std::printf("%s, %zu rows\n", utf8 ? "UTF-8" : "code page 932", problems);
        PrintMedianAndBest("checking the lines alone:", checks);
        PrintMedianAndBest("opening the window, painted:", opens);
    }
    std::printf("Long question lines, painted:\n");
    return TimeLongQuestions(paths, "one line of 1 MB", 1, 1000000 / 3) &&
                   TimeLongQuestions(paths, "five of 100,000 characters", 5, 100000)
               ? 0
               : 1;
}
