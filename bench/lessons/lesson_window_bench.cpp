// Prints how long the lesson window takes to open, painted, with 100,000 games in the history:
// spread over the romaji course's lessons and free practice, and the worst case of all of them
// in the first lesson. The window reads every lesson file and asks the history for each
// lesson's figures, as the menu does. Offscreen unless a platform is named.
#include <sqlite3.h>

#include <QElapsedTimer>
#include <cstdio>
#include <vector>

#include "app/lesson_commands.h"
#include "bench/history/generated_history.h"
#include "bench/support/window_timing.h"
#include "dialogs/lessons/lesson_dlg.h"
#include "engine/history/history_schema.h"
#include "engine/lessons/lesson_option.h"
#include "view/parent_frame.h"

namespace {

constexpr int kGames = 100000;
constexpr int kRuns = 7;

// The window starts no game here.
class NoFrame : public IParentFrame {
  public:
    void SendCommand(unsigned) override {}
    bool PreTranslateMessage(const KeyMessage&, Qt::KeyboardModifiers) override { return false; }
};

bool Run(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Each run opens the file afresh, as the first opening in a run of the program does.
bool MeasureOpening(const GamePaths& paths, const char* what) {
    std::vector<double> opens;
    QWidget frame;
    NoFrame commands;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        CHistoryFileReader store(paths.settings.parent_path() / kHistoryFileName);
        CLessonCommands lessons(frame, commands, paths, store);
        const std::vector<CourseLesson> listing = lessons.ReadListing();
        CLessonDlg window(nullptr, LessonCourse::Romaji, listing, {});
        if (!ShowPainted(window)) {
            return false;
        }
        opens.push_back(MillisecondsSince(timer));
        if (store.State() != HistoryState::Ready || listing.empty() || listing[0].games == 0) {
            std::fprintf(stderr, "the history was not read\n");
            return false;
        }
    }
    PrintMedianAndBest(what, opens);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const CWindowBenchApp bench(argc, argv);
    const std::filesystem::path data = bench.Folder();
    GamePaths paths{data / "q.txt", data / "info.ini", WENDRAKE_LESSONS_DIR};
    const std::filesystem::path file = data / kHistoryFileName;
    std::printf("opening the lesson window on %d games, %d runs (median, best)\n", kGames, kRuns);
    GenerateHistory(file, kGames, 3 * 365, std::time(nullptr));
    // One game in as many as the course has lessons and one more is free practice, the others
    // go over the lessons in turn.
    std::vector<LessonEntry> entries =
        ListLessons(paths.lessons, LessonCourse::Romaji, data / kOwnLessonFolder);
    std::string spread =
        "UPDATE games SET lesson = CASE id % " + std::to_string(entries.size() + 1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        spread += " WHEN " + std::to_string(i) + " THEN '" + entries[i].name + "'";
    }
    spread += " END;";
    if (!Run(file, spread) || !MeasureOpening(paths, "spread over the course:")) {
        return 1;
    }
    if (!Run(file, "UPDATE games SET lesson = '" + entries[0].name + "';")) {
        return 1;
    }
    return MeasureOpening(paths, "all in the first lesson:") ? 0 : 1;
}
