// CPU per judged key in the whole program, in one process: the real application, frame and view
// on the platform Qt is given (offscreen, or xcb on a real X server), fed key events with the X
// keycodes a keyboard sends, each delivered to the frame's window as Qt delivers input and
// judged, drawn and presented before the call returns.
//
// A game of 25 questions of one 40-key answer line: the 1000 keys of the answers are timed;
// the Enters and the questions they bring are not.
// With --romaji the game judges other romaji spellings, redrawing the answer line after each hit.
// Prints "cpu_us_per_key <us> wall_us_per_key <us> keys <n>".
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string_view>

#include "app/main_frame.h"
#include "app/wendrake_app.h"
#include "view/wendrake_view.h"

namespace {

constexpr int kQuestions = 25;
constexpr std::string_view kAnswer = "pack my box with five dozen liquor jugs.";
static_assert(kAnswer.size() == 40);

constexpr int kXKeySpace = 65;
constexpr int kXKeyReturn = 36;

// The X keycode of a key of the main keyboard, row by row from the keycode of its first key.
int XKeycodeFor(char c) {
    struct Row {
        int first;
        std::string_view keys;
    };
    constexpr Row kRows[] = {
        {10, "1234567890-^"}, {24, "qwertyuiop@["}, {38, "asdfghjkl;:"}, {52, "zxcvbnm,./"}};
    for (const Row& row : kRows) {
        if (const std::size_t at = row.keys.find(c); at != std::string_view::npos) {
            return row.first + static_cast<int>(at);
        }
    }
    return kXKeySpace;
}

void PressKey(QWindow& window, int xKeycode) {
    // The view reads the scan code alone, as it does from a real keyboard.
    for (const QEvent::Type type :
         {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, xKeycode, 0, 0);
        QCoreApplication::sendEvent(&window, &event);
    }
}

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const GamePaths paths{dir.filePath("q.txt").toStdString(),
                          dir.filePath("info.ini").toStdString()};
    std::ofstream(paths.questions, std::ios::binary) << "\x91\xac\x82\xb3\r\n" << kAnswer << "\r\n";
    const bool romaji = QCoreApplication::arguments().contains(QStringLiteral("--romaji"));
    std::ofstream(paths.settings, std::ios::binary)
        << "[QUESTION]\r\nMAX_Q=" << kQuestions << "\r\n[OPTION]\r\nROMAJI=" << romaji << "\r\n";

    CWendrakeApp app([] { return 0u; }, paths);
    if (!app.InitInstance({})) {
        return 1;
    }
    CMainFrame& frame = *app.MainFrame();
    CWendrakeView& view = frame.View();
    view.SetBeepFunction([](int, int) {});
    view.SetTransitionDuration(std::chrono::milliseconds(0));
    if (!QTest::qWaitForWindowExposed(&frame)) {
        std::fprintf(stderr, "key_bench: the window was never shown\n");
        return 1;
    }
    QWindow& window = *frame.windowHandle();

    PressKey(window, kXKeySpace);
    double cpu = 0;
    double wall = 0;
    int keys = 0;
    for (int question = 0; question < kQuestions && view.Game().Record().m_bPlaying; ++question) {
        QCoreApplication::processEvents();
        const double cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wallStart = Seconds(CLOCK_MONOTONIC);
        for (const char c : kAnswer) {
            PressKey(window, XKeycodeFor(c));
        }
        cpu += Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
        wall += Seconds(CLOCK_MONOTONIC) - wallStart;
        keys += static_cast<int>(kAnswer.size());
        PressKey(window, kXKeyReturn);
    }
    // Every key a hit and the game over: anything else would have timed another path.
    const GameRecord& record = view.Game().Record();
    if (keys != kQuestions * static_cast<int>(kAnswer.size()) || record.m_bPlaying) {
        std::fprintf(stderr, "key_bench: the game did not run its course\n");
        return 1;
    }
    std::printf("cpu_us_per_key %.1f wall_us_per_key %.1f keys %d\n", cpu / keys * 1e6,
                wall / keys * 1e6, keys);
    return 0;
}
