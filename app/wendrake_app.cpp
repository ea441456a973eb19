#include "app/wendrake_app.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/alt_key_style.h"
#include "app/app_icon.h"
#include "app/data_folder.h"
#include "app/main_frame.h"
#include "app/quit_signals.h"
#include "app/wendrake_doc.h"
#include "platform/message_box.h"
#include "platform/point_font.h"
#include "res/resource.h"
#include "view/wendrake_view.h"

namespace {

const QString kUntitled = QStringLiteral("無題");

QString AskForFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent);
}

void PrintError(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QApplication::applicationName()),
                 qPrintable(message));
}

// The drills' word list is kept where the desktop keeps caches, so that tests hand in a folder of
// their own through the environment, as the desktop does.
DrillFiles DrillFilesOf(const CCommandLineInfo& commandLine) {
    DrillFiles files;
    files.cacheFolder = DrillCacheFolder([](const char* name) { return std::getenv(name); });
    if (!commandLine.drillDictionaries.isEmpty()) {
        const std::filesystem::path folder =
            std::filesystem::absolute(commandLine.drillDictionaries.toStdString());
        files.sources = {folder / "edict", folder / "ipadic", folder / "kanjidic"};
    }
    return files;
}

}  // namespace

CWendrakeApp::CWendrakeApp(CTypingGame::RandomSource random, GamePaths paths)
    : m_random(std::move(random)), m_paths(std::move(paths)), m_chooseFile(AskForFile) {}

CWendrakeApp::~CWendrakeApp() = default;

bool CWendrakeApp::InitInstance(const CCommandLineInfo& commandLine) {
    const QStringList& files = commandLine.files;
    if (files.size() > 1) {
        PrintError(QStringLiteral("at most one file can be named"));
        return false;
    }
    m_pDocument = std::make_unique<CWendrakeDoc>();
    QString documentTitle = kUntitled;
    if (files.isEmpty()) {
        m_pDocument->OnNewDocument();
    } else {
        QString error;
        if (!m_pDocument->OnOpenDocument(files.front(), error)) {
            PrintError(QStringLiteral("cannot open %1: %2").arg(files.front(), error));
            return false;
        }
        documentTitle = QFileInfo(files.front()).fileName();
    }
    InstallQtTranslation();
    // Before the data folder is entered, since the name may be relative to the one the program
    // was started in.
    const DrillFiles drillFiles = DrillFilesOf(commandLine);
    // After the document, whose name is relative to the folder the program was started in.
    if (!commandLine.dataDir.isEmpty()) {
        UseDataFolder(commandLine.dataDir);
    }

    // The style goes to the application, which owns it from here.
    QApplication::setStyle(new CAltKeyStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(AppIcon());
    // The menus' Japanese in the face the start prompt needs anyway: one Japanese face at start.
    QApplication::setFont(WithScreenJapaneseFace(QApplication::font()));
    if (m_paths.lessons.empty()) {
        m_paths.lessons = InstalledLessonFolder().toStdString();
    }
    m_pMainWnd = std::make_unique<CMainFrame>(*m_pDocument, *this, m_random, m_paths, drillFiles);
    // The system's end and the desktop's (a signal, or the session manager's quit) take the
    // path of the close button, so a queued game is stored or kept for the next start.
    m_pQuitSignals = std::make_unique<CQuitSignals>([this] { m_pMainWnd->EndSession(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, m_pQuitSignals.get(),
                     [this] { m_pMainWnd->EndSession(); });
    InitialUpdateFrame(documentTitle);
    m_pMainWnd->show();
    return true;
}

bool CWendrakeApp::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
    switch (id) {
        case ID_FILE_NEW:
            if (pCmdUI == nullptr) {
                OnFileNew();
            }
            return true;
        case ID_FILE_OPEN:
            if (pCmdUI == nullptr) {
                OnFileOpen();
            }
            return true;
        default:
            return false;
    }
}

void CWendrakeApp::SetFileChooser(FileChooser chooser) {
    m_chooseFile = std::move(chooser);
}

void CWendrakeApp::OnFileNew() {
    if (m_pDocument->OnNewDocument()) {
        InitialUpdateFrame(kUntitled);
    }
}

void CWendrakeApp::OnFileOpen() {
    const QString path = m_chooseFile(m_pMainWnd.get());
    if (path.isEmpty()) {
        return;
    }
    QString error;
    if (!m_pDocument->OnOpenDocument(path, error)) {
        AfxMessageBox(QStringLiteral("%1 を開けません。\n%2").arg(path, error), MB_ICONWARNING);
        return;
    }
    InitialUpdateFrame(QFileInfo(path).fileName());
}

void CWendrakeApp::InstallQtTranslation() {
    m_pQtTranslator = std::make_unique<QTranslator>();
    if (m_pQtTranslator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                              QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(m_pQtTranslator.get());
    }
}

void CWendrakeApp::UseDataFolder(const QString& folder) {
    const QString error = EnterDataFolder(folder, InstalledSampleQuestions());
    if (!error.isEmpty()) {
        AfxMessageBox(QStringLiteral("データフォルダ %1 を用意できません。\n%2\n"
                                     "今のフォルダのファイルで始めます。")
                          .arg(folder, error),
                      MB_ICONWARNING);
    }
}

void CWendrakeApp::InitialUpdateFrame(const QString& documentTitle) {
    m_pMainWnd->OnUpdateFrameTitle(documentTitle);
    m_pMainWnd->View().OnInitialUpdate();
}
