// The timing helpers the editor's benchmarks share.
#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double MillisecondsSince(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

// Shows the window and paints it once it is on screen; false when it never got there.
inline bool ShowPainted(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window never appeared\n");
        return false;
    }
    window.repaint();
    return true;
}

// One figure line: the median and the best of the runs, in milliseconds.
inline void PrintMedianAndBest(const char* what, const std::vector<double>& runs) {
    std::printf("  %-30s %8.1f ms %8.1f ms\n", what, Median(runs),
                *std::min_element(runs.begin(), runs.end()));
}
