// The helpers the benchmarks of windows share: offscreen unless a platform is named, and the
// time a window takes until it is painted.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

inline void UseOffscreenUnlessNamed() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
}

// The application a window's benchmark runs in, offscreen unless a platform is named, with a
// temporary folder for the files it writes.
class CWindowBenchApp {
  public:
    CWindowBenchApp(int& argc, char** argv) : m_bOffscreen(Offscreen()), m_app(argc, argv) {}

    std::filesystem::path Folder() const { return m_folder.path().toStdString(); }

  private:
    // Before the application is made, which reads the platform's name.
    static bool Offscreen() {
        UseOffscreenUnlessNamed();
        return true;
    }

    bool m_bOffscreen;
    QApplication m_app;
    QTemporaryDir m_folder;
};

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
