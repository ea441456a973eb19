#include <QApplication>
#include <QCoreApplication>

#include "app/command_line.h"
#include "app/wendrake_app.h"

int main(int argc, char* argv[]) {
    QStringList files;
    {
        // --help and --version must work without a display, which QApplication would need.
        QCoreApplication parsing(argc, argv);
        files = ParseCommandLine(QCoreApplication::arguments());
    }
    QApplication application(argc, argv);
    CWendrakeApp app;
    if (!app.InitInstance(files)) {
        return 1;
    }
    return QApplication::exec();
}
