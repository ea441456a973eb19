// The practice history in history.sqlite3, through one SQLite connection of this process. It
// is opened on first use, never at construction, and it never writes to a file it did not make
// or cannot read: another program's database, a newer schema of ours, a damaged file.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/finished_game.h"
#include "engine/history/history_statistics.h"

struct sqlite3;

enum class HistoryState {
    Closed,
    Ready,
    // The file or its folder cannot be opened for writing, or another process held it longer
    // than the busy timeout.
    CannotOpen,
    // Not a database, or a damaged one.
    Damaged,
    // A database of another program.
    Foreign,
    // Our file, written by a newer version of the program.
    Newer,
};

// How long a store or a query waits for another Wendrake using the same file.
inline constexpr int kHistoryBusyTimeoutMs = 5000;

// Keys with fewer due samples than this in the weak-key window are never called weak.
inline constexpr std::int64_t kWeakKeyMinimumDue = 20;
inline constexpr int kWeakKeyCount = 5;
inline constexpr int kRecentDays = 30;

class CHistoryStore {
  public:
    explicit CHistoryStore(std::filesystem::path path);
    ~CHistoryStore();
    // Owns the connection and its prepared statements.
    CHistoryStore(const CHistoryStore&) = delete;
    CHistoryStore& operator=(const CHistoryStore&) = delete;

    // Opens, creates or migrates the file on the first call; later calls give the first
    // answer, or Damaged once a write found the file damaged.
    HistoryState Open();
    HistoryState State() const { return m_state; }
    const std::filesystem::path& Path() const { return m_path; }

    // The whole game in one transaction; false when nothing of it was stored.
    bool Store(const FinishedGame& game);

    // since is an ISO 8601 UTC moment: the keys, confusions and slow questions count the games
    // of its UTC day and later, of the games of characters or of kana. None when the file cannot
    // be read.
    std::optional<HistoryStatistics> ReadStatistics(std::string_view since,
                                                    HistoryKeys kind = HistoryKeys::Characters);
    // The games since then, oldest first, at most kTrendPoints of them or of their averages;
    // an empty since means every game.
    std::optional<std::vector<TrendPoint>> ReadTrend(std::string_view since);
    std::optional<std::int64_t> GameCount();
    // Up to kWeakKeyCount characters, weakest first: the highest miss rate among the
    // characters due at least kWeakKeyMinimumDue times in the days since then (Enter aside);
    // for kana, keystrokes of kana games.
    std::optional<std::string> WeakKeys(std::string_view since,
                                        HistoryKeys kind = HistoryKeys::Characters);
    // Every game as CSV text, oldest first.
    std::optional<std::string> GamesCsv();

  private:
    struct Statements;

    HistoryState Connect();
    HistoryState Prepare();
    bool Execute(std::string_view sql);
    bool InsertGame(const FinishedGame& game);
    // Closes the connection after an error that says the file is damaged.
    void NoteError(int error);
    // The query's answer on the open file, or none when it cannot be read.
    template <typename Query>
    auto WhenReady(Query query) -> decltype(query(static_cast<sqlite3*>(nullptr))) {
        if (Open() != HistoryState::Ready) {
            return std::nullopt;
        }
        return query(m_pDb);
    }

    std::filesystem::path m_path;
    HistoryState m_state = HistoryState::Closed;
    sqlite3* m_pDb = nullptr;
    std::unique_ptr<Statements> m_pStatements;
};
