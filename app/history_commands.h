// The commands of the History menu and the recording behind them: the store and the sink the
// game is given, the statistics window, weak-key practice and the CSV export. The frame puts
// it on the command route after itself.
#pragma once

#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>

#include "dialogs/statistics/statistics_wnd.h"
#include "engine/history/history_recorder.h"
#include "engine/history/history_store.h"
#include "engine/typing_game.h"
#include "platform/command_target.h"

class CWendrakeView;
class QWidget;

class CHistoryCommands : public CCmdTarget {
  public:
    // Asks where to write the CSV file; an empty name means the user cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;

    // The history file lies beside the settings file. Nothing is opened here.
    CHistoryCommands(QWidget& frame, const GamePaths& paths);
    // Closes the statistics window, which reads the store that goes with these commands.
    ~CHistoryCommands() override;
    // The game and the window keep references to the store and the recorder.
    CHistoryCommands(const CHistoryCommands&) = delete;
    CHistoryCommands& operator=(const CHistoryCommands&) = delete;

    IFinishedGameSink& Sink() { return m_recorder; }
    // The view whose game practice starts; it must outlive these commands.
    void AttachView(CWendrakeView& view);

    bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

    // Null until the window is first opened, and after it is closed.
    CStatisticsWnd* StatisticsWnd() const { return m_pStatistics; }
    // Replaces the save-file dialog. For tests.
    void SetCsvFileChooser(FileChooser chooser);

  private:
    void OnHistoryStatistics();
    void OnHistoryPractice();
    void OnHistoryExport();
    void OnStored(bool stored);

    QWidget& m_frame;
    CHistoryStore m_store;
    CHistoryRecorder m_recorder;
    CWendrakeView* m_pView = nullptr;
    QPointer<CStatisticsWnd> m_pStatistics;
    FileChooser m_chooseFile;
    // Where the judging options are read, for the kind of keys to show and to practise.
    std::filesystem::path m_settings;
    // The player hears of a history that cannot be written once a run, not after every game.
    bool m_bWarned = false;
};
