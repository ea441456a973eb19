// Sends the history's outbox to the class server on a thread of its own: in batches, each row
// deleted only once the server has committed its game, so that every game reaches the server
// once whatever fails in between. A round runs at start, whenever a game is stored or the
// player asks, and after a failure again after a pause that doubles up to a longest one. The
// caller's thread only posts requests and copies the state under a short lock; no call of
// this class waits on the database or the server, Stop's bounded wait aside.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/class/class_connection.h"

// Where the sync stands, as the last round left it.
enum class ClassSyncStatus {
    // No round has ended yet.
    Starting,
    // The round sent everything it could read; unsent says what came since.
    Sent,
    // The connection string holds a password, which belongs in the password file: nothing is
    // sent and no connection is tried.
    PasswordInSettings,
    // The round failed: error says why, and the next round comes after the pause.
    Failed,
    // The history file cannot be read now (busy, or of an older version not migrated yet).
    HistoryUnreadable,
};

struct ClassSyncState {
    ClassSyncStatus status = ClassSyncStatus::Starting;
    ClassError error;
    // Outbox rows still to send, and those set aside as damaged.
    std::int64_t unsent = 0;
    std::int64_t setAside = 0;
    // Rounds ended since the start.
    std::uint64_t rounds = 0;
};

// One outbox row kept out of the sending, and why.
struct ClassSyncNote {
    std::string row;
    std::string reason;
};

struct ClassSyncOptions {
    // Rows one transaction of the server takes.
    std::size_t batch = 100;
    std::chrono::milliseconds firstPause = std::chrono::seconds(1);
    std::chrono::milliseconds longestPause = std::chrono::minutes(1);
    int connectTimeout = kDefaultConnectTimeout;
};

// Whether a libpq connection string names a password, which only the password file may hold.
bool HoldsPassword(std::string_view conninfo);

class CClassSync {
  public:
    // Called on the sync's thread after every round, with the notes of the rows it set aside.
    using ReportHandler =
        std::function<void(const ClassSyncState&, const std::vector<ClassSyncNote>&)>;
    // Called on the sync's thread with the open connection, once after the first round that
    // reached the server and after each later one, for what else a class fetches.
    using ConnectedHook = std::function<void(CClassConnection&)>;

    // Nothing runs until Start; a connection string holding a password is refused here.
    CClassSync(std::filesystem::path historyFile, std::string conninfo, ReportHandler onReport = {},
               ClassSyncOptions options = {});
    // Stop without a wait.
    ~CClassSync();
    // The thread shares its state with this object.
    CClassSync(const CClassSync&) = delete;
    CClassSync& operator=(const CClassSync&) = delete;

    // Before Start, so that the first round sees it.
    void SetConnectedHook(ConnectedHook hook);
    void Start();
    // A round now, or after the one running: a game was stored, or the player asked.
    void SendNow();
    ClassSyncState State() const;
    // Waits at most that long for the round running to end. A thread still waiting on the
    // server then is left to end with the process: the outbox keeps every row it had not
    // seen committed.
    void Stop(std::chrono::milliseconds wait);

  private:
    struct Shared;

    // The thread shares the state, so that one left waiting on the server at Stop keeps it.
    std::shared_ptr<Shared> m_pShared;
    std::thread m_thread;
};
