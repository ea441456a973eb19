#include "dialogs/text_reading_worker.h"

#include <QFontMetrics>
#include <chrono>
#include <string>
#include <unordered_map>

#include "engine/base/text_encoding.h"
#include "engine/reading/sentence_cutter.h"

namespace {

// Progress is posted at most this often, so that a long text does not flood the window.
constexpr std::chrono::milliseconds kProgressInterval(50);
// A text is measured this many bytes at a time, so that a long one is given up on after the
// first piece wider than the line.
constexpr std::size_t kMeasureBytes = 256;

}  // namespace

CTextReadingWorker::CTextReadingWorker(QObject& receiver, SentenceReaderMaker makeReader,
                                       QFont font, int width)
    : m_makeReader(std::move(makeReader)),
      m_font(std::move(font)),
      m_width(width),
      m_thread(receiver) {}

void CTextReadingWorker::Start(TextSource source, ProgressHandler onProgress, DoneHandler onDone) {
    m_thread.Start([this, source = std::move(source), onProgress = std::move(onProgress),
                    onDone = std::move(onDone)] { Run(source, onProgress, onDone); });
}

void CTextReadingWorker::Cancel() {
    m_thread.Cancel();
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
    const int margin = m_width / 20;
    const auto fits = [&](std::string_view piece) {
        int sum = 0;
        for (std::string_view rest = piece; !rest.empty();) {
            std::string_view part = WholeCharacterPrefix(rest, TextEncoding::Utf8, kMeasureBytes);
            part = part.empty() ? rest : part;
            rest.remove_prefix(part.size());
            const QString line =
                QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()));
            for (const char32_t c : line.toUcs4()) {
                auto [found, added] = advances.try_emplace(c, 0);
                if (added) {
                    found->second = metrics.horizontalAdvance(QString::fromUcs4(&c, 1));
                }
                sum += found->second;
            }
            if (sum > m_width + margin) {
                return false;
            }
        }
        if (sum < m_width - margin) {
            return true;
        }
        return metrics.horizontalAdvance(QString::fromUtf8(
                   piece.data(), static_cast<qsizetype>(piece.size()))) <= m_width;
    };
    const SentenceReader read = m_makeReader();
    const WordStartReader wordStarts = [&read](std::string_view window) {
        std::optional<GeneratedAnswer> answer = read(window);
        return answer ? std::move(answer->wordStarts) : std::vector<std::size_t>();
    };
    const auto cancelled = [this] { return m_thread.Cancelled(); };
    std::vector<ImportedPair> pairs;
    pairs.reserve(sentences.size());
    auto lastProgress = std::chrono::steady_clock::now();
    for (int done = 0; done < total && !cancelled(); ++done) {
        const std::string& sentence = sentences[static_cast<std::size_t>(done)];
        // A sentence that fits is taken whole, its words never read apart.
        CutToFit(sentence, wordStarts, fits, [&](std::string_view piece) {
            const QString question =
                QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()));
            // A sentence MeCab cannot read is kept, marked, and the reading goes on.
            if (const std::optional<GeneratedAnswer> answer = read(piece)) {
                pairs.push_back({question, QString::fromStdString(answer->romaji),
                                 answer->unknownWords, false, answer->ambiguousReading});
            } else {
                pairs.push_back({question, QString(), false, true});
            }
            return !cancelled();
        });
        const auto now = std::chrono::steady_clock::now();
        if (now - lastProgress >= kProgressInterval) {
            lastProgress = now;
            m_thread.Post([onProgress, done, total] { onProgress(done + 1, total); });
        }
    }
    const bool wasCancelled = cancelled();
    m_thread.Post([onDone, text, pairs = std::move(pairs), wasCancelled]() mutable {
        onDone(text, std::move(pairs), wasCancelled);
    });
}
