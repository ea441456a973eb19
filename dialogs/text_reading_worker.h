// Reads a text into questions and answers on a thread of its own, so that a long text leaves
// the window responsive: cut into sentences, each too wide for the game's question line cut
// again, each given the answer of its reading. Progress and the result reach the receiver's
// thread as queued calls.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "dialogs/imported_pair.h"

class CTextReadingWorker {
  public:
    using TextSource = std::function<QString()>;
    using ProgressHandler = std::function<void(int done, int total)>;
    // The text read, and its pairs; cancelled: the pairs are those read before the cancel.
    using DoneHandler =
        std::function<void(const QString& text, std::vector<ImportedPair> pairs, bool cancelled)>;

    // The question line is width pixels wide in font.
    CTextReadingWorker(QObject& receiver, std::filesystem::path dictionary, QFont font, int width);
    // Cancels a reading still running and waits for its current sentence.
    ~CTextReadingWorker();
    // The thread holds a reference to this worker.
    CTextReadingWorker(const CTextReadingWorker&) = delete;
    CTextReadingWorker& operator=(const CTextReadingWorker&) = delete;

    // Starts reading the text that source gives, which runs on the worker's thread too; a
    // reading still running is cancelled first.
    void Start(TextSource source, ProgressHandler onProgress, DoneHandler onDone);
    void Cancel();

  private:
    void Run(const TextSource& source, const ProgressHandler& onProgress,
             const DoneHandler& onDone);
    void Post(std::function<void()> call);

    QObject* m_receiver;
    std::filesystem::path m_dictionary;
    QFont m_font;
    int m_width;
    std::atomic<bool> m_cancel{false};
    std::thread m_thread;
};
