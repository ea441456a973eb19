// The program's command line: --help, --version and at most one file name.
#pragma once

#include <QStringList>

// The file names on the command line. --help, --version and a malformed option print their
// text and end the process here, so this runs before any window-system connection is made.
QStringList ParseCommandLine(const QStringList& arguments);
