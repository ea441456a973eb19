#include <QApplication>

#include "app/wendrake_app.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    CWendrakeApp app;
    if (!app.InitInstance(QApplication::arguments())) {
        return 1;
    }
    return QApplication::exec();
}
