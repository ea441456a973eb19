// The main window: a fixed-size frame with the menu bar and the game view as its client. It
// routes every command (view, document, frame, application), holds the accelerator table and
// answers the commands of the window itself: Exit, the question editor and the question file
// check; the judging options, the History menu and the Course menu's lessons and drill go to
// the objects that keep them.
#pragma once

#include <QMainWindow>
#include <memory>

#include "app/dictionary_drill_coach.h"
#include "app/judging_option_commands.h"
#include "engine/game/typing_game.h"
#include "platform/command_target.h"
#include "view/parent_frame.h"

class CClientArea;
class CDrillCommands;
class CHistoryCommands;
class CLessonCommands;
class CKeyboardOptionCommand;
class CWendrakeView;
class QAction;
class QMenu;

class CMainFrame : public QMainWindow, public IParentFrame, public CCmdTarget {
    Q_OBJECT

  public:
    // The document and the application are the end of the command route; both outlive the
    // frame. The random source and the paths go to the view and the editor, the drill's files
    // to its coach.
    CMainFrame(CCmdTarget& doc, CCmdTarget& app, CTypingGame::RandomSource random = {},
               GamePaths paths = {}, DrillFiles drillFiles = {});
    ~CMainFrame() override;

    CWendrakeView& View() const { return *m_pView; }
    CHistoryCommands& History() const { return *m_pHistory; }
    CLessonCommands& Lessons() const { return *m_pLessons; }
    CDrillCommands& Drill() const { return *m_pDrill; }

    // The caption the framework gives a frame for its document, until the view replaces it.
    void OnUpdateFrameTitle(const QString& documentTitle);

    void SendCommand(unsigned id) override;
    bool PreTranslateMessage(const KeyMessage& msg, Qt::KeyboardModifiers modifiers) override;

    bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

    // Ends the program as the close button does, without a box: for a signal or the end of
    // the desktop session, when nobody may be there to answer one.
    void EndSession();

  protected:
    // The games the history has not stored yet get their time before the window goes, and the
    // player hears of any left for the next start.
    void closeEvent(QCloseEvent* event) override;

  private:
    // Returns false when no target on the route has the command.
    bool RouteCmdMsg(unsigned id, CCmdUI* pCmdUI);
    bool IsCommandEnabled(unsigned id);
    // The enabled and checked state the command's update handler gives.
    CCmdUI CommandState(unsigned id);
    void CreateMenu();
    QMenu* AddPopup(const QString& title);
    QAction* AddItem(QMenu* popup, const QString& text, unsigned id);
    void UpdatePopup(QMenu* popup);

    void OnTypingEnd();
    void OnSettingQuestion();
    void OnSettingCheck();
    void OnSettingTextImport();

    CCmdTarget& m_doc;
    CCmdTarget& m_app;
    GamePaths m_paths;
    CJudgingOptionCommands m_judgingOptions;
    // Made before the view, which is handed its sink, and so gone only after it.
    std::unique_ptr<CHistoryCommands> m_pHistory;
    // Reads the history's store, and is the game's lesson progress: made after the one and
    // gone only after the view.
    std::unique_ptr<CLessonCommands> m_pLessons;
    // The game's sink in front of the history's: made after it and before the view.
    std::unique_ptr<CDrillCommands> m_pDrill;
    // The central widget, owned here rather than by the frame's children: a member goes before
    // the frame's bases do, so the view never outlives the IParentFrame it refers to.
    std::unique_ptr<CWendrakeView> m_pView;
    // The central widget, owned by the frame as its child; it holds the view and the guide.
    CClientArea* m_pClient = nullptr;
    std::unique_ptr<CKeyboardOptionCommand> m_pKeyboardOption;
    bool m_bTellAtQuit = true;
};
