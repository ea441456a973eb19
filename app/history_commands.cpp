#include "app/history_commands.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/class_state_text.h"
#include "app/history_state_text.h"
#include "engine/base/atomic_file.h"
#include "engine/base/judging_options.h"
#include "engine/base/profile.h"
#include "engine/history/history_schema.h"
#include "engine/history/utc_time.h"
#include "platform/message_box.h"
#include "res/resource.h"
#include "view/wendrake_view.h"

namespace {

// The longest the program's exit waits for the games still queued.
constexpr auto kExitWait = std::chrono::seconds(3);

QString ChooseCsvFile(QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("CSV に書き出す"),
                                        QStringLiteral("history.csv"),
                                        QStringLiteral("CSV ファイル (*.csv)"));
}

// While a game runs, the notice waits this long before it looks again.
constexpr int kNoticeRetryMs = 1000;

// The longest the exit waits for a round of the class sync to end; what it leaves unsent stays
// in the outbox.
constexpr auto kClassExitWait = std::chrono::seconds(1);

// The class server as [CLASS] SERVER names it, in a libpq connection string.
std::string ClassServer(const std::filesystem::path& settings) {
    return ReadPrivateProfile(settings).GetString("CLASS", "SERVER");
}

}  // namespace

CHistoryCommands::CHistoryCommands(QWidget& frame, const GamePaths& paths)
    : m_frame(frame),
      m_reader(paths.settings.parent_path() / kHistoryFileName),
      m_statisticsReader(m_reader),
      m_pClassSync(MakeClassSync(paths.settings)),
      m_writer(
          paths.settings.parent_path() / kHistoryFileName,
          [this](const HistoryReport& report) {
              if (m_pClassSync && report.state == HistoryState::Ready) {
                  m_pClassSync->SendNow();
              }
              QMetaObject::invokeMethod(
                  &m_reports, [this, report] { OnReport(report); }, Qt::QueuedConnection);
          },
          kHistoryRetryInterval, {}, m_pClassSync ? HistoryOutbox::Class : HistoryOutbox::None),
      m_recorder(m_writer),
      m_timedRankings(paths.settings.parent_path() / kHistoryFileName),
      m_timedFeed(m_timedRankings, m_recorder, paths),
      m_statisticsModule(StatisticsModuleFiles(QCoreApplication::applicationDirPath())),
      m_chooseFile(ChooseCsvFile),
      m_settings(paths.settings) {
    if (m_pClassSync) {
        m_statisticsReader.SetClassState([this] { return ClassStateText(m_pClassSync->State()); });
    }
}

std::unique_ptr<CClassSync> CHistoryCommands::MakeClassSync(const std::filesystem::path& settings) {
    const std::string server = ClassServer(settings);
    if (server.empty()) {
        return nullptr;
    }
    return std::make_unique<CClassSync>(
        settings.parent_path() / kHistoryFileName, server,
        [this](const ClassSyncState&, const std::vector<ClassSyncNote>& notes) {
            QMetaObject::invokeMethod(
                &m_reports, [this, notes] { OnClassReport(notes); }, Qt::QueuedConnection);
        });
}

void CHistoryCommands::StartClassSync() {
    if (m_pClassSync) {
        m_pClassSync->Start();
    }
}

CHistoryCommands::~CHistoryCommands() {
    delete m_pStatistics;
    Finish(false);
}

void CHistoryCommands::Finish(bool bTell) {
    if (std::exchange(m_bFinished, true)) {
        return;
    }
    const std::size_t queued = m_writer.Finish(kExitWait);
    if (m_pClassSync) {
        m_pClassSync->Stop(kClassExitWait);
    }
    if (queued == 0) {
        return;
    }
    const std::vector<UnstoredGame> unstored = m_writer.Unstored();
    const QString program = QCoreApplication::applicationName();
    std::fprintf(stderr, "%s: %zu finished game(s) not recorded in %s before the exit\n",
                 qPrintable(program), unstored.size(), m_reader.Path().c_str());
    std::size_t kept = 0;
    for (const UnstoredGame& game : unstored) {
        kept += !game.pendingFile.empty();
        const std::string where = game.pendingFile.empty()
                                      ? std::string("lost, no pending file could be written")
                                      : "kept for the next start in " + game.pendingFile.string();
        std::fprintf(stderr, "%s:   started_at=%s questions=%d score=%d: %s\n", qPrintable(program),
                     game.startedAt.c_str(), game.questions, game.score, where.c_str());
    }
    if (bTell) {
        AfxMessageBox(kept == unstored.size()
                          ? QStringLiteral("記録されていないゲームが %1 件あります。"
                                           "次に起動したときに記録します。")
                                .arg(unstored.size())
                          : QStringLiteral("記録されていないゲームが %1 件あり、"
                                           "そのうち %2 件は記録できなくなりました。")
                                .arg(unstored.size())
                                .arg(unstored.size() - kept),
                      MB_ICONWARNING);
    }
}

void CHistoryCommands::AttachView(CWendrakeView& view) {
    m_pView = &view;
    m_timedFeed.AttachView(view);
    m_timedFeed.FollowCurrentLesson();
}

void CHistoryCommands::SetCsvFileChooser(FileChooser chooser) {
    m_chooseFile = std::move(chooser);
}

bool CHistoryCommands::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
    switch (id) {
        case ID_HISTORY_STATISTICS:
            if (pCmdUI == nullptr) {
                OnHistoryStatistics();
            }
            return true;
        case ID_HISTORY_PRACTICE:
            if (pCmdUI != nullptr) {
                pCmdUI->Enable(m_pView != nullptr && m_pView->Game().OnUpdateTypingStart());
            } else {
                OnHistoryPractice();
            }
            return true;
        case ID_HISTORY_EXPORT:
            if (pCmdUI == nullptr) {
                OnHistoryExport();
            }
            return true;
        case ID_HISTORY_CLASS_SEND:
            if (pCmdUI != nullptr) {
                pCmdUI->Enable(m_pClassSync != nullptr);
            } else {
                OnHistoryClassSend();
            }
            return true;
        default:
            return false;
    }
}

void CHistoryCommands::OnHistoryStatistics() {
    if (!m_pStatistics) {
        // A kana typist's window opens on the keys of kana games.
        m_pStatistics = m_statisticsModule.NewWindow(
            m_statisticsReader, &m_frame,
            ReadJudgingOptions(m_settings).bKana ? HistoryKeys::Kana : HistoryKeys::Characters);
        if (!m_pStatistics) {
            AfxMessageBox(m_statisticsModule.ErrorText(), MB_ICONWARNING);
            return;
        }
        m_pStatistics->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        m_statisticsModule.Refresh(*m_pStatistics);
    }
    m_pStatistics->show();
    m_pStatistics->raise();
    m_pStatistics->activateWindow();
    NoteReaderState();
}

void CHistoryCommands::NoteReaderState() {
    if (m_reader.State() == HistoryState::Damaged) {
        m_writer.Refuse(HistoryState::Damaged);
    }
}

void CHistoryCommands::OnHistoryPractice() {
    const auto games = m_reader.GameCount();
    NoteReaderState();
    if (!games) {
        AfxMessageBox(HistoryUnreadableText(m_reader.State()), MB_ICONWARNING);
        return;
    }
    if (*games == 0) {
        AfxMessageBox(QStringLiteral("まだ記録がありません。ふつうのゲームを遊ぶと、"
                                     "苦手キーで練習できるようになります。"),
                      MB_ICONINFORMATION);
        return;
    }
    // Kana input practises the keystrokes kana games missed, which the practice game weighs.
    const HistoryKeys kind =
        ReadJudgingOptions(m_settings).bKana ? HistoryKeys::Kana : HistoryKeys::Characters;
    const auto weakKeys =
        m_reader.WeakKeys(IsoUtcDaysBefore(std::time(nullptr), kRecentDays), kind);
    if (weakKeys && m_pView != nullptr) {
        m_pView->OnPracticeStart(*weakKeys);
    }
}

void CHistoryCommands::OnHistoryExport() {
    const auto csv = m_reader.GamesCsv();
    NoteReaderState();
    if (!csv) {
        AfxMessageBox(HistoryUnreadableText(m_reader.State()), MB_ICONWARNING);
        return;
    }
    const QString file = m_chooseFile(&m_frame);
    if (file.isEmpty()) {
        return;
    }
    if (!ReplaceFileAtomically(std::filesystem::path(file.toStdString()), *csv)) {
        AfxMessageBox(QStringLiteral("CSV ファイルを書き出せませんでした。"), MB_ICONWARNING);
    }
}

void CHistoryCommands::OnHistoryClassSend() {
    if (m_pClassSync) {
        m_pClassSync->SendNow();
    }
}

void CHistoryCommands::OnClassReport(const std::vector<ClassSyncNote>& notes) {
    for (const ClassSyncNote& note : notes) {
        std::fprintf(stderr, "%s: class server outbox: %s set aside as %s, kept in %s\n",
                     qPrintable(QCoreApplication::applicationName()), note.row.c_str(),
                     note.reason.c_str(), m_reader.Path().c_str());
    }
    if (m_pStatistics) {
        m_statisticsModule.Refresh(*m_pStatistics);
    }
}

void CHistoryCommands::OnReport(const HistoryReport& report) {
    for (const std::filesystem::path& file : report.setAside) {
        std::fprintf(stderr, "%s: damaged pending game file moved to %s\n",
                     qPrintable(QCoreApplication::applicationName()), file.c_str());
    }
    if (report.state == HistoryState::Ready && m_pStatistics) {
        m_statisticsModule.Refresh(*m_pStatistics);
        NoteReaderState();
    }
    // The start-up tried no game, so it changes nothing the player was told.
    if (report.bStartUp) {
        return;
    }
    if (report.state == m_told) {
        return;
    }
    m_told = report.state;
    m_bNoticeDue = report.state != HistoryState::Ready;
    TellWhenIdle();
}

void CHistoryCommands::TellWhenIdle() {
    if (!m_bNoticeDue) {
        return;
    }
    if (m_pView != nullptr && !m_pView->Game().OnUpdateTypingStart()) {
        QTimer::singleShot(kNoticeRetryMs, &m_reports, [this] { TellWhenIdle(); });
        return;
    }
    m_bNoticeDue = false;
    AfxMessageBox(HistoryNotStoredText(m_told), MB_ICONWARNING);
}
