#include "app/drill_commands.h"

#include <QProgressDialog>
#include <QTimer>
#include <limits>
#include <utility>

#include "app/drill_result_line.h"
#include "engine/base/judging_options.h"
#include "platform/message_box.h"
#include "res/resource.h"
#include "view/wendrake_view.h"

namespace {

// A word list read from the cache comes sooner than the player would notice a window.
constexpr int kProgressDelayMs = 500;

}  // namespace

CDrillCommands::CDrillCommands(QWidget& frame, std::filesystem::path settings,
                               IFinishedGameSink& history, std::unique_ptr<IDrillCoach> coach)
    : m_frame(frame),
      m_settings(std::move(settings)),
      m_history(history),
      m_pCoach(std::move(coach)) {}

CDrillCommands::~CDrillCommands() {
    delete m_pProgress;
}

bool CDrillCommands::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
    if (id != ID_COURSE_DRILL) {
        return false;
    }
    if (pCmdUI != nullptr) {
        pCmdUI->Enable(m_pCoach != nullptr && !m_bPreparing && m_pView != nullptr &&
                       m_pView->Game().OnUpdateTypingStart());
        return true;
    }
    OnCourseDrill();
    return true;
}

DrillMode CDrillCommands::CurrentMode() const {
    return ReadJudgingOptions(m_settings).bKana ? DrillMode::Kana : DrillMode::Romaji;
}

void CDrillCommands::OnCourseDrill() {
    if (m_bPreparing || m_pCoach == nullptr) {
        return;
    }
    m_bPreparing = true;
    const DrillMode mode = CurrentMode();
    auto* progress = new QProgressDialog(QStringLiteral("ドリルの単語を用意しています..."),
                                         QString(), 0, 100, &m_frame);
    // The keys stay with the game window, which goes on meanwhile: the progress window only
    // tells the player why the drill has not begun.
    progress->setAttribute(Qt::WA_ShowWithoutActivating);
    progress->setCancelButton(nullptr);
    // Shown by the timer below, never by the dialog's own guess at the time left.
    progress->setMinimumDuration(std::numeric_limits<int>::max());
    m_pProgress = progress;
    QTimer::singleShot(kProgressDelayMs, progress, [this, progress] {
        if (m_bPreparing) {
            progress->show();
        }
    });
    // The coach is left to the worker until its answer comes back on the window thread.
    m_worker.Start([this, mode, coach = m_pCoach.get()] {
        const std::optional<std::string> problem = coach->Prepare(mode, [this](int percent) {
            m_worker.Post([this, percent] {
                if (m_pProgress) {
                    m_pProgress->setValue(percent);
                }
            });
        });
        m_worker.Post([this, mode, problem] { OnPrepared(mode, problem); });
    });
}

void CDrillCommands::OnPrepared(DrillMode mode, const std::optional<std::string>& problem) {
    m_bPreparing = false;
    if (m_pProgress) {
        m_pProgress->hide();
        m_pProgress->deleteLater();
    }
    if (problem) {
        AfxMessageBox(QString::fromStdString(*problem), MB_ICONWARNING);
        return;
    }
    if (m_pView == nullptr) {
        return;
    }
    // A game started meanwhile keeps the player's keys; the drill is there at the next start.
    if (!m_pView->Game().OnUpdateTypingStart()) {
        m_pView->SetDrillCurrent(true);
        return;
    }
    // The judging changed while the words were read: they were chosen for the other keys.
    if (mode != CurrentMode()) {
        OnCourseDrill();
        return;
    }
    m_mode = mode;
    m_pView->SetDrillCurrent(true);
    m_pView->ShowDrillKeys(m_pCoach->KeyStates());
    m_pView->OnDrillStart(MakeDrillQuestions(m_pCoach->Questions()));
    if (m_pView->Game().OnUpdateTypingStart()) {
        m_pView->ShowIdleCaption();
    }
}

void CDrillCommands::OnGameFinished(const FinishedGame& game) {
    m_history.OnGameFinished(game);
    if (game.lesson != kDrillLesson || m_pView == nullptr || m_pCoach == nullptr) {
        return;
    }
    m_pView->ShowDrillLine(DrillResultLine(m_pCoach->AfterGame(game.keyTimes), m_mode));
    m_pView->ShowDrillKeys(m_pCoach->KeyStates());
    m_pView->ShowIdleCaption();
}
