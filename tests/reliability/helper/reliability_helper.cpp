// The engine's file handling driven from a process of its own, for tests that kill it, race it
// or measure it. Modes:
//   churn <folder> <iterations>   settings writes and ranking updates in a loop (0: forever),
//                                 printing "ready" once the first round is stored
//   games <folder> <seconds> <step> <count>
//                                 ranked games played right, the first taking <seconds>, each
//                                 next one <step> more; waits for its standard input to close
//                                 first, then prints each game's total
//   start <folder>                one game start; prints what it loaded and the resident peak,
//                                 then answers the first question
//   ranked <folder>               one game played right; prints its MAX_Q, the place shown
//                                 and what the player was told about storing the ranking
//   history <folder> <count>      games played right and stored in the folder's history
//                                 (0: forever); waits for its standard input to close first,
//                                 then prints "stored", "retry" or "failed" after each try of
//                                 the history's writer
//   class <folder> <count> <pause-ms> <conninfo>
//                                 games played right, one each pause, stored with the class's
//                                 outbox and sent by the class sync; prints "played" after each
//                                 game end, then waits until the outbox is sent and prints "sent"
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/base/key_message.h"
#include "engine/base/settings.h"
#include "engine/class/class_sync.h"
#include "engine/game/ranking.h"
#include "engine/game/typing_game.h"
#include "engine/history/history_recorder.h"
#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
#include "tests/reliability/support/game_player.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

int Churn(const std::filesystem::path& folder, long iterations) {
    const std::filesystem::path settings = folder / kSettingsFilePath;
    std::mt19937 random(static_cast<unsigned>(::getpid()));
    for (long round = 0; iterations == 0 || round < iterations; ++round) {
        WriteMaxQ(settings, static_cast<std::int32_t>(random() % 500 + 1));
        // Always above the fifth, so that every round replaces the file.
        const std::int32_t fifth = ReadScores(settings)[4];
        UpdateStoredRanking(settings, fifth + 1 + static_cast<std::int32_t>(random() % 1000));
        if (round == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
    return 0;
}

int Games(const std::filesystem::path& folder, int seconds, int step, int count) {
    // Every copy starts its games when the test lets them all go at once.
    char ignored;
    while (::read(STDIN_FILENO, &ignored, 1) > 0) {
    }
    GamePlayer player(folder);
    CTypingGame& game = player.game;
    for (int played = 0; played < count; ++played, seconds += step) {
        game.PreTranslateMessage({WM_KEYDOWN, VK_SPACE});
        if (game.Record().m_bPlaying == 0) {
            return 1;
        }
        // Half a second past the whole seconds keeps the float clock's drift from the count.
        for (int tick = 0; tick < seconds * 10 + 5; ++tick) {
            game.OnClockTick();
        }
        while (game.Record().m_bPlaying != 0) {
            player.AnswerQuestion();
        }
        std::printf("%d\n", player.frontEnd.results.back().nTotal);
    }
    return 0;
}

// A huge file must not be able to take the machine down with the helper: memory beyond the
// limit fails instead. The address sanitizer reserves far more than any limit, and is held to
// its largest allocation by the test instead.
void LimitMemory() {
    const char* limit = std::getenv("WENDRAKE_HELPER_MEMORY_MB");
    if (limit == nullptr || kAddressSanitizer) {
        return;
    }
    const rlim_t bytes = static_cast<rlim_t>(std::atol(limit)) << 20;
    const rlimit memory{bytes, bytes};
    ::setrlimit(RLIMIT_AS, &memory);
}

// The resident peak of this program image alone. getrusage's peak would do, but it carries
// over what the parent held when it forked this process, and a test parent may hold a file's
// worth of memory then.
long PeakMemoryKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

int Start(const std::filesystem::path& folder) {
    LimitMemory();
    GamePlayer player(folder);
    const CTypingGame& game = player.game;
    player.game.PreTranslateMessage({WM_KEYDOWN, VK_SPACE});
    std::printf("playing=%d lines=%d boxes=%d peak_kb=%ld\n", game.Record().m_bPlaying,
                game.Record().m_nLines, player.frontEnd.messageBoxes, PeakMemoryKb());
    if (game.Record().m_bPlaying != 0) {
        player.AnswerQuestion();
        std::printf("asked=%d\n", game.Record().m_nAsked);
    }
    return 0;
}

int Ranked(const std::filesystem::path& folder) {
    GamePlayer player(folder);
    const std::int32_t maxQ = player.game.Record().m_nMaxQ;
    if (!player.PlayGame()) {
        std::printf("maxq=%d no game\n", maxQ);
        return 0;
    }
    const auto& rankings = player.frontEnd.rankings;
    const auto& told = player.frontEnd.rankingsNotStored;
    const char* const report = told.empty()                    ? "none"
                               : told.size() > 1               ? "repeated"
                               : told[0] == ProfileWrite::Busy ? "busy"
                                                               : "failed";
    std::printf("maxq=%d place=%d told=%s\n", maxQ, rankings.empty() ? kNoPlace : rankings[0].place,
                report);
    return 0;
}

int History(const std::filesystem::path& folder, long count) {
    char ignored;
    while (::read(STDIN_FILENO, &ignored, 1) > 0) {
    }
    CHistoryWriter writer(folder / kHistoryFileName, [](const HistoryReport& report) {
        if (report.bStartUp) {
            return;
        }
        const bool stored = report.state == HistoryState::Ready;
        std::printf("%s\n", stored ? "stored" : IsWorthRetrying(report.state) ? "retry" : "failed");
        std::fflush(stdout);
    });
    CHistoryRecorder recorder(writer);
    GamePlayer player(folder, &recorder);
    for (long played = 0; count == 0 || played < count; ++played) {
        if (!player.PlayGame()) {
            return 1;
        }
    }
    return writer.Finish(std::chrono::seconds(60)) == 0 ? 0 : 2;
}

int Class(const std::filesystem::path& folder, long count, long pauseMs,
          const std::string& conninfo) {
    const std::filesystem::path file = folder / kHistoryFileName;
    CClassSync sync(file, conninfo);
    CHistoryWriter writer(
        file,
        [&sync](const HistoryReport& report) {
            if (report.state == HistoryState::Ready) {
                sync.SendNow();
            }
        },
        kHistoryRetryInterval, {}, HistoryOutbox::Class);
    sync.Start();
    CHistoryRecorder recorder(writer);
    GamePlayer player(folder, &recorder);
    for (long played = 0; played < count; ++played) {
        if (!player.PlayGame()) {
            return 1;
        }
        std::printf("played\n");
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    if (writer.Finish(std::chrono::seconds(60)) != 0) {
        return 2;
    }
    // The writer is done, so the outbox grows no more: the first round after now that leaves
    // it empty has sent everything.
    sync.SendNow();
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    for (;;) {
        const ClassSyncState state = sync.State();
        if (state.status == ClassSyncStatus::Sent && state.unsent == 0 && state.setAside == 0) {
            break;
        }
        if (std::chrono::steady_clock::now() > until) {
            return 3;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::printf("sent\n");
    std::fflush(stdout);
    // Its connection closed on its thread, which an exit during the round would leave open.
    sync.Stop(std::chrono::seconds(10));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 2 ? argv[1] : "";
    if (mode == "churn" && argc == 4) {
        return Churn(argv[2], std::atol(argv[3]));
    }
    if (mode == "games" && argc == 6) {
        return Games(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    }
    if (mode == "history" && argc == 4) {
        return History(argv[2], std::atol(argv[3]));
    }
    if (mode == "class" && argc == 6) {
        return Class(argv[2], std::atol(argv[3]), std::atol(argv[4]), argv[5]);
    }
    if (mode == "start" && argc == 3) {
        return Start(argv[2]);
    }
    if (mode == "ranked" && argc == 3) {
        return Ranked(argv[2]);
    }
    std::fprintf(stderr, "usage: see the head of reliability_helper.cpp\n");
    return 2;
}
