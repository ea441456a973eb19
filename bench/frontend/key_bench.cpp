// CPU per judged key in the whole program, in one process: the real application, frame and view
// on the platform Qt is given (offscreen, or xcb on a real X server), fed key events with the X
// keycodes a keyboard sends, each delivered to the frame's window as Qt delivers input and
// judged, drawn and presented before the call returns.
//
// A game of 25 questions of one 40-key answer line: the 1000 keys of the answers are timed;
// the Enters and the questions they bring are not.
// With --romaji the game judges other romaji spellings, redrawing the answer line after each hit.
// With --keyboard the keyboard guide under the game lights the next key after each hit.
// Prints "cpu_us_per_key <us> wall_us_per_key <us> keys <n> max_wall_us <us>", the last the
// slowest single key from its event to its frame presented.
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string_view>

#include "app/qt_platform_options.h"
#include "bench/frontend/in_process_game.h"
#include "view/wendrake_view.h"

namespace {

constexpr int kQuestions = 25;
constexpr std::string_view kAnswer = "pack my box with five dozen liquor jugs.";
static_assert(kAnswer.size() == 40);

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

}  // namespace

int main(int argc, char* argv[]) {
    ChooseQtPlatformOptions();
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const GamePaths paths{dir.filePath("q.txt").toStdString(),
                          dir.filePath("info.ini").toStdString()};
    std::ofstream(paths.questions, std::ios::binary) << "\x91\xac\x82\xb3\r\n" << kAnswer << "\r\n";
    const bool romaji = QCoreApplication::arguments().contains(QStringLiteral("--romaji"));
    const bool keyboard = QCoreApplication::arguments().contains(QStringLiteral("--keyboard"));
    std::ofstream(paths.settings, std::ios::binary)
        << "[QUESTION]\r\nMAX_Q=" << kQuestions << "\r\n[OPTION]\r\nROMAJI=" << romaji
        << "\r\nKEYBOARD=" << keyboard << "\r\n";

    CInProcessGame game(paths);
    if (!game.Start("key_bench")) {
        return 1;
    }
    CWendrakeView& view = game.View();

    game.PressKey(kXKeySpace);
    double cpu = 0;
    double wall = 0;
    double slowest = 0;
    int keys = 0;
    for (int question = 0; question < kQuestions && view.Game().Record().m_bPlaying; ++question) {
        QCoreApplication::processEvents();
        const double cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wallStart = Seconds(CLOCK_MONOTONIC);
        for (const char c : kAnswer) {
            const double keyStart = Seconds(CLOCK_MONOTONIC);
            game.PressKey(XKeycodeFor(c));
            slowest = std::max(slowest, Seconds(CLOCK_MONOTONIC) - keyStart);
        }
        cpu += Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
        wall += Seconds(CLOCK_MONOTONIC) - wallStart;
        keys += static_cast<int>(kAnswer.size());
        game.PressKey(kXKeyReturn);
    }
    // Every key a hit and the game over: anything else would have timed another path.
    const GameRecord& record = view.Game().Record();
    if (keys != kQuestions * static_cast<int>(kAnswer.size()) || record.m_bPlaying) {
        std::fprintf(stderr, "key_bench: the game did not run its course\n");
        return 1;
    }
    std::printf("cpu_us_per_key %.1f wall_us_per_key %.1f keys %d max_wall_us %.0f\n",
                cpu / keys * 1e6, wall / keys * 1e6, keys, slowest * 1e6);
    return 0;
}
