#include "app/history_commands.h"

#include <QFileDialog>

#include "dialogs/statistics/history_state_text.h"
#include "engine/atomic_file.h"
#include "engine/history/history_schema.h"
#include "engine/history/utc_time.h"
#include "engine/judging_options.h"
#include "platform/message_box.h"
#include "res/resource.h"
#include "view/wendrake_view.h"

namespace {

QString ChooseCsvFile(QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("CSV に書き出す"),
                                        QStringLiteral("history.csv"),
                                        QStringLiteral("CSV ファイル (*.csv)"));
}

}  // namespace

CHistoryCommands::CHistoryCommands(QWidget& frame, const GamePaths& paths)
    : m_frame(frame),
      m_store(paths.settings.parent_path() / kHistoryFileName),
      m_recorder(m_store),
      m_chooseFile(ChooseCsvFile),
      m_settings(paths.settings) {
    m_recorder.SetStoredHandler([this](bool stored) { OnStored(stored); });
}

CHistoryCommands::~CHistoryCommands() {
    delete m_pStatistics;
}

void CHistoryCommands::AttachView(CWendrakeView& view) {
    m_pView = &view;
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
        default:
            return false;
    }
}

void CHistoryCommands::OnHistoryStatistics() {
    if (!m_pStatistics) {
        m_pStatistics = new CStatisticsWnd(m_store, &m_frame);
        m_pStatistics->setAttribute(Qt::WA_DeleteOnClose);
        // A kana typist's window opens on the keys of kana games.
        if (ReadJudgingOptions(m_settings).bKana) {
            m_pStatistics->SetKeyKind(HistoryKeys::Kana);
        }
    } else {
        m_pStatistics->Refresh();
    }
    m_pStatistics->show();
    m_pStatistics->raise();
    m_pStatistics->activateWindow();
}

void CHistoryCommands::OnHistoryPractice() {
    const auto games = m_store.GameCount();
    if (!games) {
        AfxMessageBox(HistoryUnreadableText(m_store.State()), MB_ICONWARNING);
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
    const auto weakKeys = m_store.WeakKeys(IsoUtcDaysBefore(std::time(nullptr), kRecentDays), kind);
    if (weakKeys && m_pView != nullptr) {
        m_pView->OnPracticeStart(*weakKeys);
    }
}

void CHistoryCommands::OnHistoryExport() {
    const auto csv = m_store.GamesCsv();
    if (!csv) {
        AfxMessageBox(HistoryUnreadableText(m_store.State()), MB_ICONWARNING);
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

void CHistoryCommands::OnStored(bool stored) {
    if (!stored && !m_bWarned) {
        m_bWarned = true;
        AfxMessageBox(HistoryNotStoredText(), MB_ICONWARNING);
    }
    if (stored && m_pStatistics) {
        m_pStatistics->Refresh();
    }
}
