#include "engine/class/class_sync.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/class/class_outbox.h"
#include "engine/class/game_sender.h"

namespace {

constexpr char kUnreadable[] = "unreadable";
constexpr char kUnsendable[] = "unsendable";

bool IsKeywordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A URI's password sits between the user's colon and the at sign of its authority.
bool UriHoldsPassword(std::string_view conninfo) {
    for (const std::string_view scheme : {"postgresql://", "postgres://"}) {
        if (conninfo.starts_with(scheme)) {
            const std::string_view rest = conninfo.substr(scheme.size());
            const std::string_view authority = rest.substr(0, rest.find_first_of("/?"));
            const std::size_t at = authority.rfind('@');
            return at != std::string_view::npos &&
                   authority.substr(0, at).find(':') != std::string_view::npos;
        }
    }
    return false;
}

}  // namespace

bool HoldsPassword(std::string_view conninfo) {
    if (UriHoldsPassword(conninfo)) {
        return true;
    }
    constexpr std::string_view kKeyword = "password";
    for (std::size_t at = conninfo.find(kKeyword); at != std::string_view::npos;
         at = conninfo.find(kKeyword, at + 1)) {
        if (at > 0 && IsKeywordCharacter(conninfo[at - 1])) {
            continue;
        }
        std::size_t next = at + kKeyword.size();
        while (next < conninfo.size() && IsSpace(conninfo[next])) {
            ++next;
        }
        if (next < conninfo.size() && conninfo[next] == '=') {
            return true;
        }
    }
    return false;
}

struct CClassSync::Shared {
    Shared(std::filesystem::path file, std::string conninfo, ReportHandler onReport,
           ClassSyncOptions options)
        : pOutbox(std::make_unique<COutbox>(std::move(file))),
          conninfo(std::move(conninfo)),
          onReport(std::move(onReport)),
          options(options),
          pause(options.firstPause) {}

    void Run();
    // One round: connects when no connection is open, then sends batch after batch until the
    // outbox is empty or a batch fails.
    ClassError Round();
    // The batch's games, those the server refuses one by one set aside, so that one bad game
    // does not keep the others back.
    SendOutcome Send(std::vector<ClassGameRow>& games);
    void Note(std::string row, const char* reason);

    // Only the thread touches these. The outbox and the connection close on the thread before
    // it ends, so that no SQLite or libpq call outlives a Stop that saw it end.
    std::unique_ptr<COutbox> pOutbox;
    const std::string conninfo;
    const ReportHandler onReport;
    const ClassSyncOptions options;
    std::optional<CClassConnection> connection;
    std::chrono::milliseconds pause;
    std::vector<ClassSyncNote> notes;
    bool bHistoryUnreadable = false;

    // The rest under the lock.
    mutable std::mutex mutex;
    std::condition_variable changed;
    ClassSyncState state;
    ConnectedHook hook;
    bool bWake = true;
    std::atomic<bool> bStopping = false;
    bool bDone = false;
    // Held while a handler or the hook runs, so that once Stop has it no call reaches the
    // owner's objects any more.
    std::timed_mutex calls;
};

void CClassSync::Shared::Note(std::string row, const char* reason) {
    notes.push_back({std::move(row), reason});
}

SendOutcome CClassSync::Shared::Send(std::vector<ClassGameRow>& games) {
    SendOutcome outcome = SendGames(*connection, games);
    if (outcome.error.kind != ClassErrorKind::Refused || games.size() < 2) {
        return outcome;
    }
    SendOutcome each;
    std::vector<std::string> refused;
    for (const ClassGameRow& game : games) {
        SendOutcome one = SendGames(*connection, {game});
        if (one.error.kind == ClassErrorKind::Refused) {
            refused.push_back(game.gameId);
            continue;
        }
        if (one.error) {
            each.error = one.error;
            break;
        }
        each.committed.insert(each.committed.end(), one.committed.begin(), one.committed.end());
        each.unsendable.insert(each.unsendable.end(), one.unsendable.begin(), one.unsendable.end());
    }
    // When no game goes alone either, the server refuses the pupil rather than the games (a
    // pupil taken off the class, say), and they all wait for another round.
    if (each.committed.empty() && !each.error) {
        each.error = outcome.error;
        return each;
    }
    each.unsendable.insert(each.unsendable.end(), refused.begin(), refused.end());
    return each;
}

ClassError CClassSync::Shared::Round() {
    bHistoryUnreadable = false;
    if (!connection || !connection->IsOpen()) {
        connection.emplace(CClassConnection::Open(conninfo, options.connectTimeout));
        if (!connection->IsOpen()) {
            ClassError error = connection->OpenError();
            connection.reset();
            return error;
        }
    }
    for (;;) {
        std::optional<OutboxBatch> batch = pOutbox->Read(options.batch);
        if (!batch) {
            bHistoryUnreadable = true;
            return {};
        }
        for (const std::int64_t row : batch->unreadable) {
            Note("row " + std::to_string(row), kUnreadable);
        }
        if (!pOutbox->SetAside(batch->unreadable, kUnreadable)) {
            bHistoryUnreadable = true;
            return {};
        }
        if (batch->games.empty()) {
            return {};
        }
        const SendOutcome sent = Send(batch->games);
        for (const std::string& id : sent.unsendable) {
            Note("game " + id, kUnsendable);
        }
        // Rows the server committed before a failure are deleted too; the others stay.
        if (!pOutbox->Delete(sent.committed) || !pOutbox->SetAside(sent.unsendable, kUnsendable)) {
            bHistoryUnreadable = true;
            return sent.error;
        }
        if (sent.error) {
            connection.reset();
            return sent.error;
        }
        if (batch->games.size() + batch->unreadable.size() < options.batch) {
            return {};
        }
    }
}

void CClassSync::Shared::Run() {
    std::unique_lock lock(mutex);
    auto retryAt = std::chrono::steady_clock::time_point::max();
    for (;;) {
        changed.wait_until(lock, retryAt, [this] { return bWake || bStopping; });
        if (bStopping) {
            break;
        }
        bWake = false;
        lock.unlock();
        const ClassError error = Round();
        const std::optional<COutbox::Counts> counts = pOutbox->Count();
        const bool ok = !error && !bHistoryUnreadable && counts;
        if (ok && connection) {
            lock.lock();
            const ConnectedHook connected = hook;
            lock.unlock();
            const std::lock_guard calling(calls);
            if (connected && !bStopping) {
                connected(*connection);
            }
        }
        std::vector<ClassSyncNote> told;
        told.swap(notes);
        lock.lock();
        state.status = error                           ? ClassSyncStatus::Failed
                       : bHistoryUnreadable || !counts ? ClassSyncStatus::HistoryUnreadable
                                                       : ClassSyncStatus::Sent;
        state.error = error;
        if (counts) {
            state.unsent = counts->unsent;
            state.setAside = counts->setAside;
        }
        ++state.rounds;
        const ClassSyncState report = state;
        // A success leaves the rest to the next game or request; a failure tries again.
        if (ok) {
            pause = options.firstPause;
            retryAt = std::chrono::steady_clock::time_point::max();
        } else {
            retryAt = std::chrono::steady_clock::now() + pause;
            pause = std::min(pause * 2, options.longestPause);
        }
        lock.unlock();
        {
            const std::lock_guard calling(calls);
            if (onReport && !bStopping) {
                onReport(report, told);
            }
        }
        lock.lock();
    }
    lock.unlock();
    connection.reset();
    pOutbox.reset();
    lock.lock();
    bDone = true;
    changed.notify_all();
}

CClassSync::CClassSync(std::filesystem::path historyFile, std::string conninfo,
                       ReportHandler onReport, ClassSyncOptions options)
    : m_pShared(std::make_shared<Shared>(std::move(historyFile), std::move(conninfo),
                                         std::move(onReport), options)) {
    if (HoldsPassword(m_pShared->conninfo)) {
        m_pShared->state.status = ClassSyncStatus::PasswordInSettings;
    }
}

CClassSync::~CClassSync() {
    Stop(std::chrono::milliseconds(0));
}

void CClassSync::SetConnectedHook(ConnectedHook hook) {
    const std::lock_guard lock(m_pShared->mutex);
    m_pShared->hook = std::move(hook);
}

void CClassSync::Start() {
    if (m_pShared->state.status == ClassSyncStatus::PasswordInSettings) {
        return;
    }
    if (!m_thread.joinable()) {
        m_thread = std::thread([shared = m_pShared] { shared->Run(); });
    }
}

void CClassSync::SendNow() {
    {
        const std::lock_guard lock(m_pShared->mutex);
        m_pShared->bWake = true;
    }
    m_pShared->changed.notify_all();
}

ClassSyncState CClassSync::State() const {
    const std::lock_guard lock(m_pShared->mutex);
    return m_pShared->state;
}

void CClassSync::Stop(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    Shared& shared = *m_pShared;
    bool done = false;
    {
        std::unique_lock lock(shared.mutex);
        shared.bStopping = true;
        shared.changed.notify_all();
        done = shared.changed.wait_until(lock, deadline, [&shared] { return shared.bDone; });
    }
    if (shared.calls.try_lock_until(deadline)) {
        shared.calls.unlock();
    }
    if (m_thread.joinable()) {
        if (done) {
            m_thread.join();
        } else {
            m_thread.detach();
        }
    }
}
