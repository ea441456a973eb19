// The application: reads the command line, builds the one document, frame and view, and
// handles New and Open, which re-initialise them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/command_line.h"
#include "engine/game/typing_game.h"
#include "platform/command_target.h"

class CMainFrame;
class CQuitSignals;
class CWendrakeDoc;
class QTranslator;
class QWidget;

class CWendrakeApp : public CCmdTarget {
  public:
    // Asks for a file to open; an empty name means the user cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;

    // The random source and the paths go to the view; empty ones mean the time and the
    // current directory.
    explicit CWendrakeApp(CTypingGame::RandomSource random = {}, GamePaths paths = {});
    // The frame keeps references to the application and the document.
    CWendrakeApp(const CWendrakeApp&) = delete;
    CWendrakeApp& operator=(const CWendrakeApp&) = delete;
    ~CWendrakeApp() override;

    // Shows the main window. False when the program is to end at once: more than one file, or
    // a file that could not be opened, was named on the command line (said on standard error).
    // A data folder that cannot be made ready is said in a message box, and the game starts in
    // the current folder.
    bool InitInstance(const CCommandLineInfo& commandLine);

    bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

    // Null before InitInstance has built it.
    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }

    // Replaces the open-file dialog. For tests.
    void SetFileChooser(FileChooser chooser);

  private:
    void OnFileNew();
    void OnFileOpen();
    // The view's initial update for the document now open under that title.
    void InitialUpdateFrame(const QString& documentTitle);
    // Qt's own texts (standard buttons, the file dialog) in Japanese like the program's.
    void InstallQtTranslation();
    // Makes the folder the data folder, or says in a message box why it cannot be.
    void UseDataFolder(const QString& folder);

    CTypingGame::RandomSource m_random;
    GamePaths m_paths;
    FileChooser m_chooseFile;
    std::unique_ptr<QTranslator> m_pQtTranslator;
    std::unique_ptr<CWendrakeDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    // SIGTERM and SIGHUP close the frame; made after it, gone before it.
    std::unique_ptr<CQuitSignals> m_pQuitSignals;
};
