// The drill of the Course menu: it prepares the drill's words off the window thread, starts its
// game, and after the game shows the keys practised below the results. It sits in front of the
// history's sink, so that it sees each finished drill after the history has it.
#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <memory>

#include "app/drill_coach.h"
#include "dialogs/worker_thread.h"
#include "engine/base/finished_game_sink.h"
#include "platform/command_target.h"

class CWendrakeView;
class QProgressDialog;
class QWidget;

class CDrillCommands : public CCmdTarget, public IFinishedGameSink {
  public:
    // Every finished game goes on to the history's sink, which must outlive these commands.
    // Without a coach the command is disabled.
    CDrillCommands(QWidget& frame, std::filesystem::path settings, IFinishedGameSink& history,
                   std::unique_ptr<IDrillCoach> coach);
    ~CDrillCommands() override;
    // The worker refers to these commands.
    CDrillCommands(const CDrillCommands&) = delete;
    CDrillCommands& operator=(const CDrillCommands&) = delete;

    // The view whose game plays the drills; it must outlive these commands.
    void AttachView(CWendrakeView& view) { m_pView = &view; }

    bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

    std::string GameStartTime() override { return m_history.GameStartTime(); }
    void OnGameFinished(const FinishedGame& game) override;

    // Whether a drill is being prepared.
    bool Preparing() const { return m_bPreparing; }
    // Replaces the coach. For tests.
    void SetCoach(std::unique_ptr<IDrillCoach> coach) { m_pCoach = std::move(coach); }

  private:
    void OnCourseDrill();
    // On the window thread, once the worker has prepared the mode's drill or found why not.
    void OnPrepared(DrillMode mode, const std::optional<std::string>& problem);
    DrillMode CurrentMode() const;

    QWidget& m_frame;
    std::filesystem::path m_settings;
    IFinishedGameSink& m_history;
    std::unique_ptr<IDrillCoach> m_pCoach;
    CWendrakeView* m_pView = nullptr;
    QPointer<QProgressDialog> m_pProgress;
    bool m_bPreparing = false;
    // The mode of the drill whose game runs or ran last.
    DrillMode m_mode = DrillMode::Romaji;
    // The worker's calls are delivered through it; it outlives the worker's thread.
    QObject m_receiver;
    CWorkerThread m_worker{m_receiver};
};
