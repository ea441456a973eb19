// Prints how long the question editor takes to open on a q.txt of a million lines, how long
// one frame of scrolling its question list takes, and how long one Add takes on a file that is
// slow to read whole, and how long it takes to open on a line of 20 MiB.
// Offscreen unless a platform is named.
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/window_timing.h"
#include "dialogs/line_list_box.h"
#include "dialogs/question_add_dlg.h"
#include "engine/base/question_file.h"

namespace {

constexpr int kLines = 1000000;
constexpr int kOpenRuns = 5;
constexpr int kScrollFrames = 200;

void WriteQuestionFile(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    for (int pair = 0; pair < kLines / 2; ++pair) {
        // 東京駅 in code page 932, then a numbered answer line.
        out << "\x93\x8c\x8b\x9e\x89\x77 " << pair << "\r\ntoukyou eki " << pair << "\r\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    const CWindowBenchApp bench(argc, argv);
    const std::filesystem::path root = bench.Folder();
    const GamePaths paths{root / "q.txt", root / "info.ini"};
    WriteQuestionFile(paths.questions);

    std::vector<double> loads;
    std::vector<double> opens;
    for (int run = 0; run < kOpenRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QuestionLoad load = LoadQuestionLines(paths.questions, kUnlimitedLines);
        loads.push_back(MillisecondsSince(timer));

        timer.restart();
        CQuestionAddDlg dlg(nullptr, paths);
        if (!ShowPainted(dlg)) {
            return 1;
        }
        opens.push_back(MillisecondsSince(timer));
    }
    std::printf("q.txt of %d lines, %d runs each (median, best)\n", kLines, kOpenRuns);
    PrintMedianAndBest("reading the file alone:", loads);
    PrintMedianAndBest("opening the dialog, painted:", opens);

    CQuestionAddDlg dlg(nullptr, paths);
    dlg.show();
    if (!QTest::qWaitForWindowExposed(&dlg)) {
        return 1;
    }
    auto* list = dlg.findChild<CLineListBox*>("IDC_QUESTION_LIST");
    QScrollBar* bar = list->verticalScrollBar();
    std::vector<double> frames;
    QElapsedTimer timer;
    for (int frame = 0; frame <= kScrollFrames; ++frame) {
        timer.start();
        bar->setValue(
            static_cast<int>(static_cast<long long>(bar->maximum()) * frame / kScrollFrames));
        list->viewport()->repaint();
        frames.push_back(MillisecondsSince(timer));
    }
    std::vector<double> steps;
    for (int frame = 0; frame < kScrollFrames; ++frame) {
        timer.start();
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        list->viewport()->repaint();
        steps.push_back(MillisecondsSince(timer));
    }
    std::printf("scrolling the question list (%d frames, median, worst)\n", kScrollFrames);
    std::printf("  jumps across the whole list:   %8.2f ms %8.2f ms\n", Median(frames),
                *std::max_element(frames.begin(), frames.end()));
    std::printf("  one line at a time:            %8.2f ms %8.2f ms\n", Median(steps),
                *std::max_element(steps.begin(), steps.end()));

    // A file the editor can take pairs into but is costly to read whole: two pairs, the last
    // answer a line of 120 MiB, most of it a hole. It is as the editor loaded it, so each Add
    // reads only its last byte.
    const GamePaths large{root / "large" / "q.txt", root / "large" / "info.ini"};
    std::filesystem::create_directory(root / "large");
    {
        std::ofstream out(large.questions, std::ios::binary);
        out << "q0\r\na0\r\nq1\r\n";
        out.seekp(120 << 20, std::ios::cur);
        out << "\r\n";
    }
    CQuestionAddDlg adder(nullptr, large);
    adder.show();
    if (!QTest::qWaitForWindowExposed(&adder)) {
        return 1;
    }
    std::vector<double> adds;
    for (int add = 0; add < kOpenRuns; ++add) {
        adder.findChild<QLineEdit*>("IDC_QUESTION_EDIT")
            ->setText(QStringLiteral("new q%1").arg(add));
        adder.findChild<QLineEdit*>("IDC_ANSWER_EDIT")->setText(QStringLiteral("new a%1").arg(add));
        timer.start();
        adder.findChild<QPushButton*>("IDC_ADD_BUTTON")->click();
        adds.push_back(MillisecondsSince(timer));
    }
    std::printf("adding a pair to a 120 MiB q.txt of two pairs (%d adds, median, worst)\n",
                kOpenRuns);
    std::printf("  one Add, written and synced:   %8.2f ms %8.2f ms\n", Median(adds),
                *std::max_element(adds.begin(), adds.end()));
    // The same append without what the load saw reads the whole file to count its lines.
    std::vector<double> blind;
    for (int add = 0; add < kOpenRuns; ++add) {
        timer.start();
        AppendQuestionPair(large.questions, "blind q", "blind a");
        blind.push_back(MillisecondsSince(timer));
    }
    std::printf("  the append reading it whole:   %8.2f ms %8.2f ms\n", Median(blind),
                *std::max_element(blind.begin(), blind.end()));

    // A pair whose question is one line of 20 MiB: the list lays out only its beginning.
    const GamePaths longLine{root / "long" / "q.txt", root / "long" / "info.ini"};
    std::filesystem::create_directory(root / "long");
    {
        std::ofstream out(longLine.questions, std::ios::binary);
        out << std::string(20 << 20, 'x') << "\r\na\r\n";
    }
    std::vector<double> longOpens;
    for (int run = 0; run < kOpenRuns; ++run) {
        timer.start();
        CQuestionAddDlg dlg(nullptr, longLine);
        if (!ShowPainted(dlg)) {
            return 1;
        }
        longOpens.push_back(MillisecondsSince(timer));
    }
    std::printf(
        "opening the editor on a pair with a 20 MiB question line (%d runs, median, best)\n",
        kOpenRuns);
    PrintMedianAndBest("opening the dialog, painted:", longOpens);
    return 0;
}
