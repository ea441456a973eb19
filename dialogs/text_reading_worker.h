// Reads a text into questions and answers on a thread of its own, so that a long text leaves
// the window responsive: cut into sentences, each too wide for the game's question line cut
// again, each given the answer of its reading. Progress and the result reach the receiver's
// thread as queued calls.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "dialogs/imported_pair.h"
#include "dialogs/worker_thread.h"
#include "engine/reading/generated_answer.h"

// The answer of one UTF-8 sentence; nothing when MeCab cannot read it.
using SentenceReader = std::function<std::optional<GeneratedAnswer>(std::string_view)>;
// Makes a reader on the worker's thread, which alone uses it.
using SentenceReaderMaker = std::function<SentenceReader()>;

class CTextReadingWorker {
  public:
    using TextSource = std::function<QString()>;
    using ProgressHandler = std::function<void(int done, int total)>;
    // The text read, and its pairs; cancelled: the pairs are those read before the cancel.
    using DoneHandler =
        std::function<void(const QString& text, std::vector<ImportedPair> pairs, bool cancelled)>;

    // The question line is width pixels wide in font.
    CTextReadingWorker(QObject& receiver, SentenceReaderMaker makeReader, QFont font, int width);
    // Destroyed, it cancels a reading still running and waits for the question it is at.

    // Starts reading the text that source gives, which runs on the worker's thread too; a
    // reading still running is cancelled first.
    void Start(TextSource source, ProgressHandler onProgress, DoneHandler onDone);
    // Asks the reading to stop after the question it is at; its done handler still comes.
    void Cancel();

  private:
    void Run(const TextSource& source, const ProgressHandler& onProgress,
             const DoneHandler& onDone);

    SentenceReaderMaker m_makeReader;
    QFont m_font;
    int m_width;
    // Last, so that the thread ends before the members it reads go.
    CWorkerThread m_thread;
};
