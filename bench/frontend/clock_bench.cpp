// CPU per clock tick in the whole program, in one process: the real application, frame and view
// on the platform Qt is given (offscreen, or xcb on a real X server), a game running and no key
// pressed, so that the event loop runs nothing but the 100 ms clock, which draws and presents
// the clock line each tick.
//
// Usage: clock_bench [SECONDS]   (the span timed, 5 s unless given)
// Prints "cpu_us_per_tick <us> ticks <n>".
#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bench/frontend/in_process_game.h"
#include "view/wendrake_view.h"

namespace {

constexpr int kDefaultSpanMs = 5000;

// The event loop alone, as the program runs it: QTest::qWait would wake it every 10 ms.
void RunEventLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int spanMs = argc > 1 ? std::atoi(argv[1]) * 1000 : kDefaultSpanMs;
    QTemporaryDir dir;
    const GamePaths paths{dir.filePath("q.txt").toStdString(),
                          dir.filePath("info.ini").toStdString()};
    std::ofstream(paths.questions, std::ios::binary) << "\x91\xac\x82\xb3\r\nhayasa\r\n";

    CInProcessGame game(paths);
    if (!game.Start("clock_bench")) {
        return 1;
    }
    const GameRecord& record = game.View().Game().Record();
    game.PressKey(kXKeySpace);
    // The first ticks, which make the clock line's glyphs, are not timed.
    RunEventLoop(500);
    const float timeStart = record.m_fTime;
    const double cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    RunEventLoop(spanMs);
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    const long ticks = std::lround((record.m_fTime - timeStart) / 0.1f);
    if (!record.m_bPlaying || ticks <= 0) {
        std::fprintf(stderr, "clock_bench: the clock did not run\n");
        return 1;
    }
    std::printf("cpu_us_per_tick %.1f ticks %ld\n", cpu / static_cast<double>(ticks) * 1e6, ticks);
    return 0;
}
