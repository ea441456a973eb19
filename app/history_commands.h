// The commands of the History menu and the recording behind them: the writer and the sink the
// game is given, the statistics window, weak-key practice and the CSV export. The frame puts
// it on the command route after itself. The window thread only reads, through a store of its
// own that waits at most the busy timeout; every game is stored by the writer's thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/statistics_module.h"
#include "app/statistics_reader.h"
#include "app/timed_ranking_feed.h"
#include "app/timed_rankings.h"
#include "engine/class/class_sync.h"
#include "engine/game/typing_game.h"
#include "engine/history/history_file_reader.h"
#include "engine/history/history_recorder.h"
#include "engine/history/history_writer.h"
#include "platform/command_target.h"

class CWendrakeView;
class QWidget;

class CHistoryCommands : public CCmdTarget {
  public:
    // Asks where to write the CSV file; an empty name means the user cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;

    // The history file lies beside the settings file. Nothing is opened here.
    CHistoryCommands(QWidget& frame, const GamePaths& paths);
    // Closes the statistics window, which reads the store that goes with these commands, and
    // finishes the writer quietly when Finish has not.
    ~CHistoryCommands() override;
    // The game and the window keep references to the store and the recorder.
    CHistoryCommands(const CHistoryCommands&) = delete;
    CHistoryCommands& operator=(const CHistoryCommands&) = delete;

    IFinishedGameSink& Sink() { return m_timedFeed; }
    // At quit: gives the games still queued a bounded wait and names on stderr each one left,
    // which its pending file keeps for the next start; with bTell the player is told too. Only
    // the first call waits.
    void Finish(bool bTell);
    // The window thread's reading store, for the lesson window.
    CHistoryFileReader& Reader() { return m_reader; }
    // The timed lessons' top fives, for the results screen.
    CTimedRankings& TimedRankings() { return m_timedRankings; }
    // The view whose game practice starts and whose timed results get their lesson's ranking;
    // it must outlive these commands. The ranking of a timed lesson current at start-up is read
    // from here on.
    void AttachView(CWendrakeView& view);
    // After a game's start: a timed lesson's ranking is read while it is played.
    void FollowTimedLesson() { m_timedFeed.FollowCurrentLesson(); }
    // The sync with the class server that info.ini's [CLASS] SERVER names; null without a
    // class. What else a class fetches is its connected hook, set before StartClassSync.
    CClassSync* ClassSync() { return m_pClassSync.get(); }
    // Its first round; nothing without a class, and libpq stays unloaded.
    void StartClassSync();

    bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

    // Replaces the save-file dialog. For tests.
    void SetCsvFileChooser(FileChooser chooser);

  private:
    void OnHistoryStatistics();
    void OnHistoryPractice();
    void OnHistoryExport();
    void OnHistoryClassSend();
    // The sync info.ini names, reporting to the window thread; null without a class.
    std::unique_ptr<CClassSync> MakeClassSync(const std::filesystem::path& settings);
    // On the window thread, after each round of the class sync.
    void OnClassReport(const std::vector<ClassSyncNote>& notes);
    // A file the window's reads found damaged takes no more games.
    void NoteReaderState();
    // On the window thread, after each try of the writer.
    void OnReport(const HistoryReport& report);
    // Shows the notice of the state last reported once no game runs, so that no box opens
    // under the player's typing.
    void TellWhenIdle();

    QWidget& m_frame;
    // The writer's reports are delivered through it; it outlives the writer's thread.
    QObject m_reports;
    CHistoryFileReader m_reader;
    // The window reads through it; it outlives the window.
    CStatisticsReader m_statisticsReader;
    // Made before the writer, whose thread wakes it, and so gone after it.
    std::unique_ptr<CClassSync> m_pClassSync;
    CHistoryWriter m_writer;
    CHistoryRecorder m_recorder;
    CTimedRankings m_timedRankings;
    // The game's sink: hands each game to the recorder, then its ranking to the view.
    CTimedRankingFeed m_timedFeed;
    CWendrakeView* m_pView = nullptr;
    CStatisticsModule m_statisticsModule;
    QPointer<QWidget> m_pStatistics;
    FileChooser m_chooseFile;
    // Where the judging options are read, for the kind of keys to show and to practise.
    std::filesystem::path m_settings;
    // The player hears of each change of the writer's state once, not after every game.
    HistoryState m_told = HistoryState::Ready;
    bool m_bNoticeDue = false;
    bool m_bFinished = false;
};
