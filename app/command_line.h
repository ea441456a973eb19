// The program's command line: --help, --version, --data-dir, --drill-dictionaries and at most
// one file name, after Qt's own options, which the application object takes for itself.
#pragma once

#include <QString>
#include <QStringList>

struct CCommandLineInfo {
    QStringList files;
    // The folder of the data files; empty for the current folder.
    QString dataDir;
    // A folder holding edict, kanjidic and ipadic/ for the drills' word list; empty for the
    // installed dictionaries.
    QString drillDictionaries = QString();
};

// The program's own arguments. --help, --version and a malformed option print their text and
// end the process here, so this runs before any window-system connection is made.
CCommandLineInfo ParseCommandLine(const QStringList& arguments);

// The arguments without Qt's own options and their values (-platform offscreen, -style=fusion,
// --display :1), which QApplication reads from the same command line.
QStringList WithoutQtOptions(const QStringList& arguments);
