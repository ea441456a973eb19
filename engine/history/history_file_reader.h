// The practice history in history.sqlite3 as one SQLite connection of this process reads it:
// the window thread's reader, which cannot store, and the base of the writer's store. It is
// opened on first use, never at construction, and it never writes to a file it did not make or
// cannot read: another program's database, a newer schema of ours, a damaged file.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/finished_game.h"
#include "engine/history/history_statistics.h"
#include "engine/history/lesson_records.h"
#include "engine/history/timed_games.h"

struct sqlite3;
struct HistoryMigration;

enum class HistoryState {
    Closed,
    Ready,
    // Nothing stored yet: the file is missing or holds no tables. Only a reader ends
    // here, since it makes nothing; the next use looks again.
    Empty,
    // Another process held the file longer than the busy timeout; the next use tries again.
    Busy,
    // The file or its folder cannot be opened for writing, or the SQLite library is missing.
    CannotOpen,
    // A write failed (a full disk, an I/O error) and nothing of it was kept; the next use
    // opens the file again.
    WriteFailed,
    // Our file, of an older version: a reader leaves the update to the writer and
    // looks again at its next use.
    Older,
    // Not a database, or a damaged one.
    Damaged,
    // A database of another program.
    Foreign,
    // Our file, written by a newer version of the program.
    Newer,
    // A FIFO, a device or a link to one: opening it could block, and nothing is made beside it.
    NotRegularFile,
};

// The writer's store makes, migrates and fills the file; a reader makes and writes nothing.
enum class HistoryAccess { Write, Read };

// How long one use of the file, its opening included, waits for another process that holds it:
// short enough that the window thread may read without being noticed to wait.
inline constexpr int kHistoryBusyTimeoutMs = 250;

class CHistoryFileReader {
  public:
    explicit CHistoryFileReader(std::filesystem::path path);
    virtual ~CHistoryFileReader();
    // Owns the connection.
    CHistoryFileReader(const CHistoryFileReader&) = delete;
    CHistoryFileReader& operator=(const CHistoryFileReader&) = delete;

    // Opens the file on the first call (a writer's store creates or migrates it too); later
    // calls give the first answer, or Damaged once a use found the file damaged. A file that was
    // missing, busy or could not be opened or written is tried again at each call, and so is the
    // path when it no longer names the file held open: deleted, moved away or replaced.
    HistoryState Open();
    HistoryState State() const { return m_state; }
    const std::filesystem::path& Path() const { return m_path; }

    // Each read is one read transaction, which in WAL mode waits for no writer. After a failed
    // read, State() says why.
    // since is an ISO 8601 UTC moment: the keys, confusions and slow questions count the games
    // of its UTC day and later, of the games of characters or of kana. None when the file cannot
    // be read.
    std::optional<HistoryStatistics> ReadStatistics(std::string_view since,
                                                    HistoryKeys kind = HistoryKeys::Characters);
    // The same days' and kind's key times, from the games that timed them.
    std::optional<std::array<KeyTimeFigure, 256>> ReadKeyTimes(
        std::string_view since, HistoryKeys kind = HistoryKeys::Characters);
    // The games since then, oldest first, at most kTrendPoints of them or of their averages;
    // an empty since means every game.
    std::optional<std::vector<TrendPoint>> ReadTrend(std::string_view since);
    std::optional<std::int64_t> GameCount();
    // Up to kWeakKeyCount characters, weakest first: the highest miss rate among the
    // characters due at least kWeakKeyMinimumDue times in the days since then (Enter aside);
    // for kana, keystrokes of kana games.
    std::optional<std::string> WeakKeys(std::string_view since,
                                        HistoryKeys kind = HistoryKeys::Characters);
    // Each lesson's best figures and whether one game reached both its targets, in the order
    // given.
    std::optional<std::vector<LessonRecord>> LessonRecords(
        const std::vector<LessonTarget>& lessons);
    // Every game as CSV text, oldest first.
    std::optional<std::string> GamesCsv();
    // The key times of the latest games of the kind, oldest first (key_times_query.h). False
    // when the file cannot be read; game may then have been handed part of them.
    bool ReadKeyTimes(HistoryKeys kind, std::int64_t games,
                      const std::function<void(const KeyTimes&)>& game);
    // A timed lesson's top five of that scoring.
    std::optional<TimedRanking> ReadTimedRanking(std::string_view lesson, TimedScoring scoring);
    // The latest kListedTimedGames timed games, newest first.
    std::optional<std::vector<TimedGame>> LatestTimedGames();

  protected:
    CHistoryFileReader(std::filesystem::path path, HistoryAccess access);

    // The writer's statements, made once the connection is ready for writing and finalized
    // before it closes, which SQLite refuses while any is alive.
    virtual bool PrepareStatements() { return true; }
    virtual void ReleaseStatements() {}

    sqlite3* Connection() const { return m_pDb; }
    bool Execute(std::string_view sql);
    // Takes the state an error says the file is in: damaged for good, or busy for now.
    void NoteError(int error);
    // The same for a failed write, which leaves the file Ready no longer.
    void NoteWriteError(int error);

  private:
    using Deadline = std::chrono::steady_clock::time_point;

    HistoryState Connect();
    HistoryState Prepare(Deadline deadline, bool emptyFile, std::int64_t version);
    HistoryState WriteSchema();
    // One migration step inside the schema's transaction.
    bool Migrate(const HistoryMigration& step);
    // Lets the next step wait only for what is left of the deadline; false when nothing is.
    bool WaitUntil(Deadline deadline);
    // Whether the path still names the file the connection holds.
    bool StillAtPath() const;
    void CloseConnection();
    // The query's answer on the open file in one read transaction, the empty answer when
    // nothing is stored yet, or none when the file cannot be read.
    template <typename Query, typename Answer>
    auto WhenReady(Query query, Answer empty) -> decltype(query(static_cast<sqlite3*>(nullptr))) {
        const HistoryState state = Open();
        if (state == HistoryState::Empty) {
            return empty;
        }
        if (state != HistoryState::Ready || !BeginRead()) {
            return std::nullopt;
        }
        auto answer = query(m_pDb);
        EndRead(answer.has_value());
        return answer;
    }
    bool BeginRead();
    void EndRead(bool read);

    std::filesystem::path m_path;
    HistoryAccess m_access;
    // The file the connection holds, as the system names it (device and inode).
    std::pair<std::uint64_t, std::uint64_t> m_fileId{};
    HistoryState m_state = HistoryState::Closed;
    sqlite3* m_pDb = nullptr;
};
