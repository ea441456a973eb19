// The player's data folder named on the command line: made when missing, given the installed
// sample questions when it has none, and then the process's current folder, so that every file
// the game keeps under a relative name lands in it and nothing outside it changes.
#pragma once

#include <QString>

// Creates the folder and its missing parents, each with mode 0700, and copies the sample
// questions to q.txt when the folder has no q.txt and a sample is given. The name is resolved
// once, part by part as the system resolves it (a link, then ".." from where it led), and the
// folder found is the one made, seeded and entered. Returns the reason when the folder cannot
// be made ready; empty when it is.
QString PrepareDataFolder(const QString& folder, const QString& sampleQuestions);

// PrepareDataFolder, then the folder becomes the current one. Returns the reason when that
// cannot be done; the current folder is then unchanged.
QString EnterDataFolder(const QString& folder, const QString& sampleQuestions);

// The sample question file of this installation, found beside the program first so that an
// unpacked package works where it lies, and the source tree's for a program in its build
// folder; empty when there is none.
QString InstalledSampleQuestions();

// The folder of the installed lessons, found as the sample questions are; a program in its
// build folder takes the repository's. Empty when there is none.
QString InstalledLessonFolder();
