#include "engine/history/history_writer.h"

#include <algorithm>
#include <utility>

namespace {

// One try opens the file and begins a transaction, each waiting at most the busy timeout.
constexpr auto kLongestTry = std::chrono::milliseconds(2 * kHistoryBusyTimeoutMs);

// While the program waits to exit, a held file is asked again this often.
constexpr auto kRetryWhileStopping = std::chrono::milliseconds(100);

// Beyond this many queued games, a pending file is let go once written: a game queued past it
// stays safe, only another running copy of the program may store it too, which its record id
// makes harmless.
constexpr std::size_t kMostHeldFiles = 64;
// The pending games one look at the folder takes in; the next look comes once they are stored.
constexpr std::size_t kMostRecovered = 64;

}  // namespace

bool IsWorthRetrying(HistoryState state) {
    return state == HistoryState::Busy || state == HistoryState::CannotOpen ||
           state == HistoryState::WriteFailed || state == HistoryState::Closed;
}

CHistoryWriter::CHistoryWriter(std::filesystem::path file, ReportHandler onReport,
                               std::chrono::milliseconds retryEvery, HistoryFault fault,
                               HistoryOutbox outbox)
    : m_store(file, std::move(fault), outbox),
      m_pending(file.parent_path() / kPendingFolderName),
      m_onReport(std::move(onReport)),
      m_retryEvery(retryEvery),
      m_thread([this] { Run(); }) {}

CHistoryWriter::~CHistoryWriter() {
    Finish(std::chrono::milliseconds(0));
}

void CHistoryWriter::Enqueue(FinishedGame game) {
    QueuedGame queued{{CPendingGames::NewRecordId(), std::move(game)}};
    queued.fd = m_pending.Keep(queued.pending);
    queued.bKept = queued.fd >= 0;
    {
        const std::lock_guard lock(m_mutex);
        if (queued.fd >= 0 && m_nHeld >= kMostHeldFiles) {
            CPendingGames::Release(std::exchange(queued.fd, -1));
        }
        m_nHeld += queued.fd >= 0;
        m_queue.push_back(std::move(queued));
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
    if (m_thread.joinable()) {
        {
            const std::lock_guard lock(m_mutex);
            m_bStopping = true;
            m_bTryNow = true;
            m_stopAt = std::chrono::steady_clock::now() + wait;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    LetGo(m_queue);
    return m_queue.size();
}

std::vector<UnstoredGame> CHistoryWriter::Unstored() const {
    const std::lock_guard lock(m_mutex);
    std::vector<UnstoredGame> unstored;
    for (const QueuedGame& queued : m_queue) {
        const FinishedGame& game = queued.pending.game;
        unstored.push_back(
            {game.startedAt, game.questions, game.score,
             queued.bKept ? m_pending.FileOf(queued.pending.recordId) : std::filesystem::path()});
    }
    return unstored;
}

// Only the writer's thread touches the descriptors, or the caller of Finish once it has
// stopped; never under the lock, which the game end takes.
void CHistoryWriter::LetGo(std::deque<QueuedGame>& games) {
    std::size_t released = 0;
    for (QueuedGame& queued : games) {
        if (queued.bKept && !queued.bSynced) {
            m_pending.Sync(queued.pending.recordId, queued.fd);
            queued.bSynced = true;
        }
        released += queued.fd >= 0;
        CPendingGames::Release(std::exchange(queued.fd, -1));
    }
    const std::lock_guard lock(m_mutex);
    m_nHeld -= released;
}

bool CHistoryWriter::IsDue(std::chrono::steady_clock::time_point now) const {
    return m_bTryNow || now >= m_retryAt;
}

void CHistoryWriter::Recover() {
    FoundPendingGames found = m_pending.Load(kMostRecovered);
    std::error_code error;
    bool open = std::filesystem::exists(m_store.Path(), error);
    {
        const std::lock_guard lock(m_mutex);
        open = open && m_refused == HistoryState::Closed;
        m_bMorePending = found.bMore;
        // A game of this run may have been kept already and listed with the others.
        for (auto game = found.games.rbegin(); game != found.games.rend(); ++game) {
            const bool queued =
                std::any_of(m_queue.begin(), m_queue.end(), [&](const QueuedGame& item) {
                    return item.pending.recordId == game->pending.recordId;
                });
            if (!queued) {
                m_queue.push_front({std::move(game->pending), game->fd, true});
                ++m_nHeld;
            } else {
                CPendingGames::Release(game->fd);
            }
        }
    }
    // A missing file waits for the first game to store; an existing one is brought up to
    // date now, before a reader needs it.
    const HistoryState state = open ? m_store.Open() : HistoryState::Closed;
    if (m_onReport && (state == HistoryState::Ready || !found.setAside.empty())) {
        std::unique_lock lock(m_mutex);
        HistoryReport report{state, m_queue.size(), std::move(found.setAside), true};
        lock.unlock();
        m_onReport(report);
    }
}

void CHistoryWriter::Run() {
    Recover();
    std::unique_lock lock(m_mutex);
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        // No try starts that could run past the end of the wait at exit.
        if (m_bStopping && ((m_queue.empty() && !m_bMorePending) || now + kLongestTry > m_stopAt)) {
            return;
        }
        if (m_queue.empty() && m_bMorePending) {
            lock.unlock();
            Recover();
            lock.lock();
            continue;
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
        QueuedGame& front = m_queue.front();
        const HistoryState refused = m_refused;
        lock.unlock();
        if (front.bKept && !front.bSynced) {
            m_pending.Sync(front.pending.recordId, front.fd);
            front.bSynced = true;
        }
        const bool stored = refused == HistoryState::Closed &&
                            m_store.Store(front.pending.game, front.pending.recordId);
        const HistoryState state = stored                            ? HistoryState::Ready
                                   : refused != HistoryState::Closed ? refused
                                                                     : m_store.State();
        const bool held = front.fd >= 0;
        if (stored && front.bKept) {
            m_pending.Remove(front.pending.recordId, std::exchange(front.fd, -1));
        }
        std::deque<QueuedGame> dropped;
        lock.lock();
        m_nHeld -= stored && held;
        if (stored) {
            // The rest of the queue follows at once.
            m_queue.pop_front();
            m_retryAt = {};
        } else if (!IsWorthRetrying(state)) {
            // The pending files stay for a start that finds a file able to take them.
            dropped.swap(m_queue);
        } else {
            m_retryAt = std::chrono::steady_clock::now() +
                        (m_bStopping ? kRetryWhileStopping : m_retryEvery);
        }
        const HistoryReport report{state, m_queue.size(), {}};
        lock.unlock();
        LetGo(dropped);
        if (m_onReport) {
            m_onReport(report);
        }
        lock.lock();
    }
}
