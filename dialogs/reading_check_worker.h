// Compares the pairs a game asks with their questions' readings on a thread of its own, so
// that the check window opens at once and fills its list in when the readings are done.
// Progress and the result reach the window as queued calls.
#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/worker_thread.h"
#include "engine/reading/reading_check.h"

class CReadingCheckWorker {
  public:
    using ProgressHandler = std::function<void(int done, int total)>;
    using DoneHandler = std::function<void(std::vector<ReadingMismatch> mismatches)>;

    CReadingCheckWorker(QObject& receiver, std::filesystem::path dictionary, std::string library);
    // Destroyed, it stops the readings and waits for the pair it is at.

    // Starts reading the question file's lines, as far as a game asks and shows them.
    void Start(const std::vector<std::string>& lines, TextEncoding encoding,
               ProgressHandler onProgress, DoneHandler onDone);

  private:
    void Run(const std::vector<std::string>& lines, TextEncoding encoding,
             const ProgressHandler& onProgress, const DoneHandler& onDone);

    std::filesystem::path m_dictionary;
    std::string m_library;
    // Last, so that the thread ends before the members it reads go.
    CWorkerThread m_thread;
};
