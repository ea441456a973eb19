// Writes the application icon as PNG files, one per size, for the desktop's icon theme:
// icon_renderer OUTPUT_DIR writes OUTPUT_DIR/<size>/wendrake.png.
#include <QDir>
#include <QString>
#include <cstdio>

#include "app/app_icon.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (const int size : kAppIconSizes) {
        const QString folder = QString::number(size);
        const QString file = output.filePath(folder + QStringLiteral("/wendrake.png"));
        if (!output.mkpath(folder) || !DrawAppIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
