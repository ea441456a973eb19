#include "app/main_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <optional>
#include <random>
#include <utility>

#include "app/accelerator_table.h"
#include "app/class_assignments.h"
#include "app/client_area.h"
#include "app/drill_commands.h"
#include "app/history_commands.h"
#include "app/keyboard_option_command.h"
#include "app/lesson_commands.h"
#include "dialogs/question_add_dlg.h"
#include "dialogs/question_check_dlg.h"
#include "dialogs/text_import_dlg.h"
#include "platform/message_box.h"
#include "res/resource.h"
#include "view/wendrake_view.h"

namespace {

// A caption, a system menu and a minimise box; no maximise box. The size is fixed by the view
// once it has placed the frame.
constexpr Qt::WindowFlags kFrameStyle = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

// A random source handed in replays its drills too, as a copy of its own; otherwise the words
// differ from one run to the next.
DrillRandom DrillDraws(const CTypingGame::RandomSource& random) {
    if (random) {
        return random;
    }
    return [engine = std::minstd_rand(std::random_device()())]() mutable {
        return static_cast<std::uint32_t>(engine());
    };
}

}  // namespace

CMainFrame::CMainFrame(CCmdTarget& doc, CCmdTarget& app, CTypingGame::RandomSource random,
                       GamePaths paths, DrillFiles drillFiles)
    : QMainWindow(nullptr, kFrameStyle),
      m_doc(doc),
      m_app(app),
      m_paths(paths),
      m_judgingOptions(paths.settings),
      m_pHistory(std::make_unique<CHistoryCommands>(*this, paths)),
      m_pLessons(std::make_unique<CLessonCommands>(*this, *this, paths, m_pHistory->Reader())),
      m_pDrill(std::make_unique<CDrillCommands>(
          *this, paths.settings, m_pHistory->Sink(),
          std::make_unique<CDictionaryDrillCoach>(std::move(drillFiles), paths.settings,
                                                  m_pHistory->Reader().Path(),
                                                  DrillDraws(random)))) {
    CreateMenu();
    m_pView = std::make_unique<CWendrakeView>(*this, this, std::move(random), std::move(paths),
                                              m_pDrill.get());
    m_pHistory->AttachView(*m_pView);
    m_pLessons->AttachView(*m_pView);
    m_pDrill->AttachView(*m_pView);
    m_pClient = new CClientArea(*m_pView, m_paths.settings, this);
    setCentralWidget(m_pClient);
    m_pKeyboardOption = std::make_unique<CKeyboardOptionCommand>(m_paths.settings, *m_pClient);
    m_pView->setFocus();
    if (CClassSync* sync = m_pHistory->ClassSync()) {
        FetchAssignmentsAfterEachSync(*sync, m_paths.settings.parent_path());
    }
    m_pHistory->StartClassSync();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::OnUpdateFrameTitle(const QString& documentTitle) {
    setWindowTitle(QStringLiteral("タイピングソフト - ") + documentTitle);
}

void CMainFrame::SendCommand(unsigned id) {
    if (IsCommandEnabled(id)) {
        RouteCmdMsg(id, nullptr);
        if (id == ID_TYPING_START) {
            m_pHistory->FollowTimedLesson();
        }
    }
}

bool CMainFrame::PreTranslateMessage(const KeyMessage& msg, Qt::KeyboardModifiers modifiers) {
    const std::optional<unsigned> command = FindAccelerator(msg, modifiers);
    if (!command) {
        return false;
    }
    SendCommand(*command);
    return true;
}

bool CMainFrame::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
    switch (id) {
        case ID_TYPING_END:
            if (pCmdUI == nullptr) {
                OnTypingEnd();
            }
            return true;
        case ID_SETTING_QUESTION:
            if (pCmdUI == nullptr) {
                OnSettingQuestion();
            }
            return true;
        case ID_SETTING_CHECK:
            if (pCmdUI == nullptr) {
                OnSettingCheck();
            }
            return true;
        case ID_SETTING_TEXT_IMPORT:
            if (pCmdUI == nullptr) {
                OnSettingTextImport();
            }
            return true;
        default:
            if (m_judgingOptions.OnCmdMsg(id, pCmdUI)) {
                if (id == ID_SETTING_LAYOUT && pCmdUI == nullptr) {
                    m_pClient->RefreshLegends();
                }
                if (id == ID_SETTING_KANA && pCmdUI == nullptr) {
                    m_pLessons->FollowJudging();
                }
                return true;
            }
            if (m_pKeyboardOption->OnCmdMsg(id, pCmdUI) || m_pLessons->OnCmdMsg(id, pCmdUI) ||
                m_pDrill->OnCmdMsg(id, pCmdUI)) {
                return true;
            }
            return m_pHistory->OnCmdMsg(id, pCmdUI);
    }
}

bool CMainFrame::RouteCmdMsg(unsigned id, CCmdUI* pCmdUI) {
    CCmdTarget* const route[] = {m_pView.get(), &m_doc, this, &m_app};
    for (CCmdTarget* target : route) {
        if (target->OnCmdMsg(id, pCmdUI)) {
            return true;
        }
    }
    return false;
}

bool CMainFrame::IsCommandEnabled(unsigned id) {
    return CommandState(id).Enabled();
}

CCmdUI CMainFrame::CommandState(unsigned id) {
    CCmdUI state(id);
    // A command that no target has is disabled, as the framework greys it.
    if (!RouteCmdMsg(id, &state)) {
        state.Enable(false);
    }
    return state;
}

void CMainFrame::CreateMenu() {
    // A native menu bar would leave the window's height to the desktop; ours is part of it.
    menuBar()->setNativeMenuBar(false);
    QMenu* typing = AddPopup(QStringLiteral("タイピング(&T)"));
    AddItem(typing, QStringLiteral("スタート(&S)"), ID_TYPING_START);
    typing->addSeparator();
    AddItem(typing, QStringLiteral("終了(&E)"), ID_TYPING_END);
    QMenu* setting = AddPopup(QStringLiteral("設定(&S)"));
    AddItem(setting, QStringLiteral("出題(&G)"), ID_SETTING_QUESTION);
    AddItem(setting, QStringLiteral("問題ファイルを検査(&C)..."), ID_SETTING_CHECK);
    AddItem(setting, QStringLiteral("ローマ字の別のつづりも正解にする(&R)"), ID_SETTING_ROMAJI)
        ->setCheckable(true);
    AddItem(setting, QStringLiteral("キーボードの配列どおりに入力する(&L)"), ID_SETTING_LAYOUT)
        ->setCheckable(true);
    AddItem(setting, QStringLiteral("かな入力で練習する(&K)"), ID_SETTING_KANA)->setCheckable(true);
    AddItem(setting, QStringLiteral("キーボードを表示する(&B)"), ID_SETTING_KEYBOARD)
        ->setCheckable(true);
    AddItem(setting, QStringLiteral("文章から問題を作る(&T)..."), ID_SETTING_TEXT_IMPORT);
    QMenu* history = AddPopup(QStringLiteral("記録(&K)"));
    AddItem(history, QStringLiteral("統計(&S)..."), ID_HISTORY_STATISTICS);
    AddItem(history, QStringLiteral("苦手キーで練習(&W)"), ID_HISTORY_PRACTICE);
    AddItem(history, QStringLiteral("CSV に書き出す(&E)..."), ID_HISTORY_EXPORT);
    AddItem(history, QStringLiteral("クラスのサーバーに送る(&U)"), ID_HISTORY_CLASS_SEND);
    QMenu* course = AddPopup(QStringLiteral("コース(&C)"));
    AddItem(course, QStringLiteral("レッスンを選ぶ(&L)..."), ID_COURSE_CHOOSE);
    AddItem(course, QStringLiteral("次のレッスン(&N)"), ID_COURSE_NEXT);
    AddItem(course, QStringLiteral("自由練習(&F)"), ID_COURSE_FREE);
    AddItem(course, QStringLiteral("おまかせドリル(&D)"), ID_COURSE_DRILL);
}

QMenu* CMainFrame::AddPopup(const QString& title) {
    QMenu* popup = menuBar()->addMenu(title);
    connect(popup, &QMenu::aboutToShow, this, [this, popup] { UpdatePopup(popup); });
    return popup;
}

// The items carry no shortcut: a shortcut would take its key before the view has judged it.
QAction* CMainFrame::AddItem(QMenu* popup, const QString& text, unsigned id) {
    QAction* item = popup->addAction(text);
    item->setData(id);
    connect(item, &QAction::triggered, this, [this, id] { SendCommand(id); });
    return item;
}

void CMainFrame::UpdatePopup(QMenu* popup) {
    for (QAction* item : popup->actions()) {
        if (item->isSeparator()) {
            continue;
        }
        const CCmdUI state = CommandState(item->data().toUInt());
        item->setEnabled(state.Enabled());
        if (item->isCheckable()) {
            item->setChecked(state.Checked());
        }
    }
}

void CMainFrame::EndSession() {
    m_bTellAtQuit = false;
    close();
    // A modal window's own loop ends too, so that the program ends under it.
    QCoreApplication::quit();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    m_pHistory->Finish(m_bTellAtQuit);
    QMainWindow::closeEvent(event);
}

void CMainFrame::OnTypingEnd() {
    if (AfxMessageBox(QStringLiteral("終了しますか？"), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        close();
    }
}

void CMainFrame::OnSettingQuestion() {
    CQuestionAddDlg dlg(this, m_paths);
    dlg.DoModal();
}

void CMainFrame::OnSettingCheck() {
    CQuestionCheckDlg dlg(this, m_paths);
    dlg.DoModal();
}

void CMainFrame::OnSettingTextImport() {
    CTextImportDlg dlg(this, m_paths);
    dlg.DoModal();
}
