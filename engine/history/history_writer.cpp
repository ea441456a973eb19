#include "engine/history/history_writer.h"

#include <algorithm>
#include <utility>

namespace {

// One try opens the file and begins a transaction, each waiting at most the busy timeout.
constexpr auto kLongestTry = std::chrono::milliseconds(2 * kHistoryBusyTimeoutMs);

// While the program waits to exit, a held file is asked again this often.
constexpr auto kRetryWhileStopping = std::chrono::milliseconds(100);

}  // namespace

bool IsWorthRetrying(HistoryState state) {
    return state == HistoryState::Busy || state == HistoryState::CannotOpen ||
           state == HistoryState::Closed;
}

CHistoryWriter::CHistoryWriter(std::filesystem::path file, ReportHandler onReport,
                               std::chrono::milliseconds retryEvery)
    : m_store(std::move(file)),
      m_onReport(std::move(onReport)),
      m_retryEvery(retryEvery),
      m_thread([this] { Run(); }) {}

CHistoryWriter::~CHistoryWriter() {
    Finish(std::chrono::milliseconds(0));
}

void CHistoryWriter::Enqueue(FinishedGame game) {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(game));
        m_bTryNow = true;
    }
    m_changed.notify_all();
}

void CHistoryWriter::Refuse(HistoryState state) {
    {
        const std::lock_guard lock(m_mutex);
        m_refused = state;
        m_bTryNow = true;
    }
    m_changed.notify_all();
}

std::size_t CHistoryWriter::Finish(std::chrono::milliseconds wait) {
    if (!m_thread.joinable()) {
        return m_queue.size();
    }
    {
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
        m_bTryNow = true;
        m_stopAt = std::chrono::steady_clock::now() + wait;
    }
    m_changed.notify_all();
    m_thread.join();
    return m_queue.size();
}

bool CHistoryWriter::IsDue(std::chrono::steady_clock::time_point now) const {
    return m_bTryNow || now >= m_retryAt;
}

void CHistoryWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        // No try starts that could run past the end of the wait at exit.
        if (m_bStopping && (m_queue.empty() || now + kLongestTry > m_stopAt)) {
            return;
        }
        if (m_queue.empty()) {
            m_changed.wait(lock);
            continue;
        }
        if (!IsDue(now)) {
            const auto until =
                m_bStopping ? std::min(m_retryAt, m_stopAt - kLongestTry) : m_retryAt;
            m_changed.wait_until(lock, until);
            continue;
        }
        m_bTryNow = false;
        const FinishedGame& game = m_queue.front();
        const HistoryState refused = m_refused;
        lock.unlock();
        const bool stored = refused == HistoryState::Closed && m_store.Store(game);
        const HistoryState state = stored                            ? HistoryState::Ready
                                   : refused != HistoryState::Closed ? refused
                                                                     : m_store.State();
        lock.lock();
        if (stored) {
            // The rest of the queue follows at once.
            m_queue.pop_front();
            m_retryAt = {};
        } else if (!IsWorthRetrying(state)) {
            m_queue.clear();
        } else {
            m_retryAt = std::chrono::steady_clock::now() +
                        (m_bStopping ? kRetryWhileStopping : m_retryEvery);
        }
        const HistoryReport report{state, m_queue.size()};
        lock.unlock();
        if (m_onReport) {
            m_onReport(report);
        }
        lock.lock();
    }
}
