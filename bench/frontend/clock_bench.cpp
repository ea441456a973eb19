// CPU per clock tick, in one process on the platform Qt is given (offscreen, or xcb on a real X
// server). First the clock line alone, drawn and presented every 100 ms on a window of the game's
// size, in rounds that take turns: shaped at each tick in a font made for the tick, as the clock
// was drawn before, and laid out in the font prepared once a game, as it is drawn now. Then the
// whole program: the real application, frame and view, a game running and no key pressed, so that
// the event loop runs nothing but the clock.
//
// Usage: clock_bench [SECONDS]   (each span timed, 3 s unless given)
// Prints "shaped_us_per_tick <us> prepared_us_per_tick <us> cpu_us_per_tick <us> ticks <n>",
// the first two as medians of the rounds.
#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "app/qt_platform_options.h"
#include "bench/frontend/in_process_game.h"
#include "bench/support/window_timing.h"
#include "platform/back_buffer.h"
#include "platform/device_context.h"
#include "platform/point_font.h"
#include "platform/prepared_font.h"
#include "view/game_screen.h"
#include "view/wendrake_view.h"

namespace {

constexpr int kDefaultSpanMs = 3000;
constexpr int kClockPeriodMs = 100;
constexpr int kRounds = 5;

// The event loop alone, as the program runs it: QTest::qWait would wake it every 10 ms.
void RunEventLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Microseconds of CPU per tick of a 100 ms timer that calls draw, over the span.
double CpuPerTick(int spanMs, const std::function<void(int tick)>& draw) {
    QTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] { draw(++ticks); });
    timer.start(kClockPeriodMs);
    const double cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    RunEventLoop(spanMs);
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    return ticks > 0 ? cpu / ticks * 1e6 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    ChooseQtPlatformOptions();
    QApplication application(argc, argv);
    const int spanMs = argc > 1 ? std::atoi(argv[1]) * 1000 : kDefaultSpanMs;

    QWidget window;
    window.setGeometry(0, 0, 800, 370);
    CBackBuffer buffer(window);
    if (!ShowPainted(window)) {
        return 1;
    }
    buffer.Fit();
    std::vector<double> shaped;
    std::vector<double> prepared;
    for (int round = 0; round < kRounds; ++round) {
        shaped.push_back(CpuPerTick(spanMs, [&buffer](int tick) {
            CDC dc(buffer);
            dc.SelectObject(DefaultGuiFont());
            DrawClockLine(dc, static_cast<float>(tick) / 10.0f, 20);
        }));
        const CPreparedFont font(DefaultGuiFont(), buffer.Image());
        prepared.push_back(CpuPerTick(spanMs, [&buffer, &font](int tick) {
            CDC dc(buffer);
            dc.SelectObject(font);
            DrawClockLine(dc, static_cast<float>(tick) / 10.0f, 20);
        }));
    }
    window.hide();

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
    std::printf(
        "shaped_us_per_tick %.1f prepared_us_per_tick %.1f cpu_us_per_tick %.1f ticks %ld\n",
        Median(shaped), Median(prepared), cpu / static_cast<double>(ticks) * 1e6, ticks);
    return 0;
}
