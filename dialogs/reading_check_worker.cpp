#include "dialogs/reading_check_worker.h"

#include <chrono>

#include "engine/game/question_check.h"

namespace {

// Progress is posted at most this often.
constexpr std::chrono::milliseconds kProgressInterval(50);

}  // namespace

CReadingCheckWorker::CReadingCheckWorker(QObject& receiver, std::filesystem::path dictionary,
                                         std::string library)
    : m_dictionary(std::move(dictionary)), m_library(std::move(library)), m_thread(receiver) {}

void CReadingCheckWorker::Start(const std::vector<std::string>& lines, TextEncoding encoding,
                                ProgressHandler onProgress, DoneHandler onDone) {
    m_thread.Start([this, shown = ShownGameLines(lines, encoding), encoding,
                    onProgress = std::move(onProgress),
                    onDone = std::move(onDone)] { Run(shown, encoding, onProgress, onDone); });
}

void CReadingCheckWorker::Run(const std::vector<std::string>& lines, TextEncoding encoding,
                              const ProgressHandler& onProgress, const DoneHandler& onDone) {
    CReadingGenerator generator(m_dictionary, m_library);
    std::vector<ReadingMismatch> mismatches;
    const int total = static_cast<int>(lines.size() / 2);
    auto lastProgress = std::chrono::steady_clock::now();
    // Pair by pair, so that the window sees progress and a close stops the readings soon.
    for (int pair = 0; pair < total && !m_thread.Cancelled(); ++pair) {
        const auto question = lines.begin() + pair * 2;
        const std::optional<std::vector<ReadingMismatch>> found =
            CheckReadings(generator, {question, question + 2}, encoding);
        if (found && !found->empty()) {
            mismatches.push_back(
                {static_cast<std::size_t>(pair) * 2 + 1, found->front().comparison});
        }
        const auto now = std::chrono::steady_clock::now();
        if (now - lastProgress >= kProgressInterval) {
            lastProgress = now;
            m_thread.Post([onProgress, pair, total] { onProgress(pair + 1, total); });
        }
    }
    m_thread.Post(
        [onDone, mismatches = std::move(mismatches)]() mutable { onDone(std::move(mismatches)); });
}
