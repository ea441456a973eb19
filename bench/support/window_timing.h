// The helpers the benchmarks of windows share: offscreen unless a platform is named, and the
// time a window takes until it is painted.
#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

inline void UseOffscreenUnlessNamed() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
}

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
