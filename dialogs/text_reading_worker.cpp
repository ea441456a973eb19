#include "dialogs/text_reading_worker.h"

#include <QFontMetrics>
#include <chrono>
#include <string>
#include <unordered_map>

#include "engine/reading/reading_generator.h"
#include "engine/reading/sentence_cutter.h"

namespace {

// Progress is posted at most this often, so that a long text does not flood the window.
constexpr std::chrono::milliseconds kProgressInterval(50);

}  // namespace

CTextReadingWorker::CTextReadingWorker(QObject& receiver, std::filesystem::path dictionary,
                                       QFont font, int width)
    : m_receiver(&receiver),
      m_dictionary(std::move(dictionary)),
      m_font(std::move(font)),
      m_width(width) {}

CTextReadingWorker::~CTextReadingWorker() {
    Cancel();
}

void CTextReadingWorker::Start(TextSource source, ProgressHandler onProgress, DoneHandler onDone) {
    Cancel();
    m_cancel = false;
    m_thread = std::thread([this, source = std::move(source), onProgress = std::move(onProgress),
                            onDone = std::move(onDone)] { Run(source, onProgress, onDone); });
}

void CTextReadingWorker::Cancel() {
    m_cancel = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void CTextReadingWorker::Post(std::function<void()> call) {
    // The receiver owns this worker, which ends its thread before the receiver goes; calls
    // still queued then are dropped with the receiver.
    QMetaObject::invokeMethod(m_receiver, std::move(call), Qt::QueuedConnection);
}

void CTextReadingWorker::Run(const TextSource& source, const ProgressHandler& onProgress,
                             const DoneHandler& onDone) {
    const QString text = source();
    const std::vector<std::string> sentences = CutSentences(text.toUtf8().toStdString());
    const int total = static_cast<int>(sentences.size());
    // Fonts may be measured on any thread; this one is the worker's own. Measuring whole
    // strings is slow, so the characters' advances are summed, and only a sum close to the
    // width, where kerning could tip it, is measured exactly.
    const QFontMetrics metrics(m_font);
    std::unordered_map<char32_t, int> advances;
    const auto fits = [&](std::string_view piece) {
        const QString line = QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()));
        int sum = 0;
        for (const char32_t c : line.toUcs4()) {
            auto [found, added] = advances.try_emplace(c, 0);
            if (added) {
                found->second = metrics.horizontalAdvance(QString::fromUcs4(&c, 1));
            }
            sum += found->second;
        }
        const int margin = m_width / 20;
        if (sum < m_width - margin || sum > m_width + margin) {
            return sum <= m_width;
        }
        return metrics.horizontalAdvance(line) <= m_width;
    };
    CReadingGenerator generator(m_dictionary);
    std::vector<ImportedPair> pairs;
    pairs.reserve(sentences.size());
    auto lastProgress = std::chrono::steady_clock::now();
    for (int done = 0; done < total && !m_cancel; ++done) {
        const std::string& sentence = sentences[static_cast<std::size_t>(done)];
        std::optional<GeneratedAnswer> answer = generator.GenerateUtf8(sentence);
        if (!answer) {
            break;
        }
        std::vector<std::string> pieces = {sentence};
        if (!fits(sentence)) {
            pieces = CutToFit(sentence, answer->wordStarts, fits);
        }
        for (const std::string& piece : pieces) {
            const std::optional<GeneratedAnswer> pieceAnswer =
                pieces.size() > 1 ? generator.GenerateUtf8(piece) : answer;
            if (pieceAnswer) {
                pairs.push_back({QString::fromStdString(piece),
                                 QString::fromStdString(pieceAnswer->romaji),
                                 pieceAnswer->unknownWords, pieceAnswer->ambiguousReading});
            }
        }
        const auto now = std::chrono::steady_clock::now();
        if (now - lastProgress >= kProgressInterval) {
            lastProgress = now;
            Post([onProgress, done, total] { onProgress(done + 1, total); });
        }
    }
    const bool cancelled = m_cancel;
    Post([onDone, text, pairs = std::move(pairs), cancelled]() mutable {
        onDone(text, std::move(pairs), cancelled);
    });
}
