#include <QApplication>
#include <QCoreApplication>

#include "app/command_line.h"
#include "app/qt_platform_options.h"
#include "app/wendrake_app.h"

int main(int argc, char* argv[]) {
    CCommandLineInfo commandLine;
    {
        // --help and --version must work without a display, which QApplication would need.
        QCoreApplication parsing(argc, argv);
        commandLine = ParseCommandLine(QCoreApplication::arguments());
    }
    ChooseQtPlatformOptions();
    // QApplication takes Qt's own options from the same arguments.
    QApplication application(argc, argv);
    CWendrakeApp app;
    if (!app.InitInstance(commandLine)) {
        return 1;
    }
    return QApplication::exec();
}
