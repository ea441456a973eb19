// A game on the longest question pair a load accepts, in the whole program in one process: the
// real application, frame and view on the platform Qt is given, fed key events as Qt delivers
// input. One run makes the question line the long one, the other the answer line.
//
// Times the start (Space: the load, the first question drawn, the caption set and presented),
// the first key of the answer and, on a long answer, an Enter before its end (which compares the
// whole line). With romaji, the game judges other romaji spellings too, and the long answer is
// one word of kana to be read and judged as such.
// Usage: long_line_bench question|answer [romaji]
// Prints "line_bytes <n> start_ms <ms> first_key_us <us> enter_ms <ms> peak_rss_kb <kb>".
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include <sys/resource.h>

#include "app/qt_platform_options.h"
#include "bench/frontend/in_process_game.h"
#include "engine/base/question_file.h"
#include "view/wendrake_view.h"

namespace {

constexpr int kXKeyA = 38;
constexpr std::string_view kShortLine = "a";

// Written in pieces, so the bench's own memory stays small. CR LF line ends, as the editor
// writes them; each CR counts towards its line.
void WriteLine(std::ofstream& out, std::size_t bytes) {
    const std::string piece(1 << 20, 'a');
    for (std::size_t left = bytes; left > 0;) {
        const std::size_t now = std::min(left, piece.size());
        out.write(piece.data(), static_cast<std::streamsize>(now));
        left -= now;
    }
    out << "\r\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    ChooseQtPlatformOptions();
    QApplication application(argc, argv);
    const std::string_view which = argc > 1 ? argv[1] : "";
    const std::string_view judging = argc > 2 ? argv[2] : "";
    if ((which != "question" && which != "answer") || (judging != "" && judging != "romaji")) {
        std::fprintf(stderr, "usage: long_line_bench question|answer [romaji]\n");
        return 2;
    }
    QTemporaryDir dir;
    const GamePaths paths{dir.filePath("q.txt").toStdString(),
                          dir.filePath("info.ini").toStdString()};
    // The longest line that fits the load budget beside the short line of the pair.
    const std::size_t longest =
        kMaxLoadBytes - 2 * kLineOverheadBytes - (kShortLine.size() + 1) - 1;
    {
        std::ofstream out(paths.questions, std::ios::binary);
        if (which == "question") {
            WriteLine(out, longest);
            out << kShortLine << "\r\n";
        } else {
            out << kShortLine << "\r\n";
            WriteLine(out, longest);
        }
    }
    std::ofstream(paths.settings, std::ios::binary)
        << "[QUESTION]\r\nMAX_Q=1\r\n[OPTION]\r\nROMAJI=" << (judging == "romaji" ? 1 : 0)
        << "\r\n";

    CInProcessGame game(paths);
    if (!game.Start("long_line_bench")) {
        return 1;
    }
    QCoreApplication::processEvents();

    const double startAt = Seconds(CLOCK_MONOTONIC);
    game.PressKey(kXKeySpace);
    const double started = Seconds(CLOCK_MONOTONIC);
    const GameRecord& record = game.View().Game().Record();
    if (!record.m_bPlaying) {
        std::fprintf(stderr, "long_line_bench: the game did not start\n");
        return 1;
    }
    QCoreApplication::processEvents();
    const double keyAt = Seconds(CLOCK_MONOTONIC);
    game.PressKey(kXKeyA);
    const double keyed = Seconds(CLOCK_MONOTONIC);
    if (record.m_nHit != 1) {
        std::fprintf(stderr, "long_line_bench: the first key was not a hit\n");
        return 1;
    }
    double enterMs = 0;
    if (which == "answer") {
        const double enterAt = Seconds(CLOCK_MONOTONIC);
        game.PressKey(kXKeyReturn);
        enterMs = (Seconds(CLOCK_MONOTONIC) - enterAt) * 1e3;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("line_bytes %zu start_ms %.1f first_key_us %.0f enter_ms %.1f peak_rss_kb %ld\n",
                longest, (started - startAt) * 1e3, (keyed - keyAt) * 1e6, enterMs,
                usage.ru_maxrss);
    return 0;
}
