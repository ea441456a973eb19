#include "app/qt_platform_options.h"

#include <QByteArray>
#include <QtGlobal>

void ChooseQtPlatformOptions() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
    }
}
