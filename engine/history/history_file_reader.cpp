#include "engine/history/history_file_reader.h"

#include <sys/stat.h>

#include <system_error>
#include <thread>
#include <utility>

#include "engine/history/games_csv.h"
#include "engine/history/history_queries.h"
#include "engine/history/history_schema.h"
#include "engine/history/key_times_query.h"
#include "engine/history/sqlite_library.h"
#include "engine/history/sqlite_statement.h"

namespace {

struct FileFacts {
    int error = SQLITE_OK;
    std::int64_t applicationId = 0;
    std::int64_t version = 0;
    std::int64_t objects = 0;
};

// One statement, so one read transaction: read one by one, the facts could straddle another
// process's creation of the file and describe a file that never was.
FileFacts ReadFacts(sqlite3* db) {
    FileFacts facts;
    CSqliteStatement statement(db,
                               "SELECT (SELECT application_id FROM pragma_application_id),"
                               " (SELECT user_version FROM pragma_user_version),"
                               " (SELECT count(*) FROM sqlite_schema)");
    if (!statement.Valid() || !statement.Step()) {
        facts.error = statement.Error();
        return facts;
    }
    facts.applicationId = statement.Int(0);
    facts.version = statement.Int(1);
    facts.objects = statement.Int(2);
    return facts;
}

bool IsBusy(int error) {
    const int primary = error & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The switch of a new file to WAL needs the file to itself and, unlike a transaction, does not
// wait for another process that holds it, so it is tried again until the deadline. Each
// statement is finished before the next try and before the first transaction, which could not
// commit with it still running.
int SwitchToWal(sqlite3* db, std::chrono::steady_clock::time_point deadline) {
    constexpr auto kRetry = std::chrono::milliseconds(10);
    for (;;) {
        CSqliteStatement journal(db, "PRAGMA journal_mode = WAL");
        if (journal.Step()) {
            return journal.Text(0) == "wal" ? SQLITE_OK : SQLITE_CANTOPEN;
        }
        const int error = journal.Error();
        if (!IsBusy(error) || std::chrono::steady_clock::now() + kRetry > deadline) {
            return error;
        }
        std::this_thread::sleep_for(kRetry);
    }
}

bool IsEmpty(const FileFacts& facts) {
    return facts.applicationId == 0 && facts.version == 0 && facts.objects == 0;
}

HistoryState StateOfError(int error) {
    const int primary = error & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
        return HistoryState::Damaged;
    }
    return IsBusy(error) ? HistoryState::Busy : HistoryState::CannotOpen;
}

// What the facts say about a file, before anything is written to it.
HistoryState Judge(const FileFacts& facts) {
    if (facts.error != SQLITE_OK) {
        return StateOfError(facts.error);
    }
    if (IsEmpty(facts)) {
        return HistoryState::Ready;
    }
    if (facts.applicationId != kHistoryApplicationId || facts.version < 1) {
        return HistoryState::Foreign;
    }
    if (facts.version > kHistorySchemaVersion) {
        return HistoryState::Newer;
    }
    return HistoryState::Ready;
}

// The device and inode of what the path names now; zeros when it names nothing.
std::pair<std::uint64_t, std::uint64_t> FileIdAt(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return {};
    }
    return {status.st_dev, status.st_ino};
}

// What stands at the path, judged by the status the system gives without opening it: opening
// a FIFO could block, and SQLite would make its journal beside whatever the link names.
HistoryState JudgePath(const std::filesystem::path& path, HistoryAccess access) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    switch (status.type()) {
        case std::filesystem::file_type::regular:
            return HistoryState::Ready;
        case std::filesystem::file_type::not_found:
            return access == HistoryAccess::Read ? HistoryState::Empty : HistoryState::Ready;
        case std::filesystem::file_type::directory:
        case std::filesystem::file_type::none:
        case std::filesystem::file_type::unknown:
            return HistoryState::CannotOpen;
        default:
            return HistoryState::NotRegularFile;
    }
}

}  // namespace

CHistoryFileReader::CHistoryFileReader(std::filesystem::path path)
    : CHistoryFileReader(std::move(path), HistoryAccess::Read) {}

CHistoryFileReader::CHistoryFileReader(std::filesystem::path path, HistoryAccess access)
    : m_path(std::move(path)), m_access(access) {}

CHistoryFileReader::~CHistoryFileReader() {
    CloseConnection();
}

void CHistoryFileReader::CloseConnection() {
    ReleaseStatements();
    if (m_pDb != nullptr) {
        Sqlite().close(m_pDb);
        m_pDb = nullptr;
    }
}

HistoryState CHistoryFileReader::Open() {
    // A game must never go into a file nobody can find any more: one deleted, moved away or
    // replaced by another while the program runs is let go, and the file at the path is used.
    if (m_pDb != nullptr && !StillAtPath()) {
        // SQLite neither checkpoints a moved file at its close nor removes its WAL, which a
        // new file at the path would then read as its own: the games go into the file they
        // belong to, and the WAL left at the path is empty.
        Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        CloseConnection();
        m_state = HistoryState::Closed;
    }
    // A busy file keeps its connection; the next use only waits again.
    if (m_state == HistoryState::Busy && m_pDb != nullptr) {
        m_state = HistoryState::Ready;
    }
    // A file that could not be opened may be opened later: the folder made writable, the
    // process that held the file gone, the first game stored. The other states are the file's.
    if (m_state == HistoryState::Closed || m_state == HistoryState::CannotOpen ||
        m_state == HistoryState::Busy || m_state == HistoryState::Empty ||
        m_state == HistoryState::WriteFailed || m_state == HistoryState::Older) {
        m_state = Connect();
        if (m_state != HistoryState::Ready) {
            CloseConnection();
        }
    }
    return m_state;
}

HistoryState CHistoryFileReader::Connect() {
    if (!Sqlite().loaded) {
        return HistoryState::CannotOpen;
    }
    if (const HistoryState kind = JudgePath(m_path, m_access); kind != HistoryState::Ready) {
        return kind;
    }
    const Deadline deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kHistoryBusyTimeoutMs);
    const int flags = m_access == HistoryAccess::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                       : SQLITE_OPEN_READWRITE;
    const int opened = Sqlite().open(m_path.c_str(), &m_pDb, flags, nullptr);
    // A file we may read but not write is opened read-only without an error; we want neither.
    if (opened != SQLITE_OK || Sqlite().dbReadonly(m_pDb, "main") == 1) {
        return HistoryState::CannotOpen;
    }
    m_fileId = FileIdAt(m_path);
    if (!WaitUntil(deadline)) {
        return HistoryState::Busy;
    }
    // Everything is read and judged before the first write, so that a file that is not ours
    // or not whole is left byte for byte as it was.
    const FileFacts facts = ReadFacts(m_pDb);
    const HistoryState judged = Judge(facts);
    if (judged != HistoryState::Ready) {
        return judged;
    }
    // An empty file, which a first open that gave up may have left, is a new file to a writer
    // and nothing stored yet to a reader.
    if (IsEmpty(facts) && m_access == HistoryAccess::Read) {
        return HistoryState::Empty;
    }
    // The update of an older file is the writer's, on its own thread, so that no window waits
    // for it.
    if (m_access == HistoryAccess::Read && facts.version < kHistorySchemaVersion) {
        return HistoryState::Older;
    }
    return Prepare(deadline, IsEmpty(facts), facts.version);
}

bool CHistoryFileReader::WaitUntil(Deadline deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
        return false;
    }
    Sqlite().busyTimeout(m_pDb, static_cast<int>(left.count()));
    return true;
}

HistoryState CHistoryFileReader::Prepare(Deadline deadline, bool emptyFile, std::int64_t version) {
    // A file in WAL mode already answers without a lock, so a reader opening it never waits
    // for a writer.
    if (const int error = SwitchToWal(m_pDb, deadline); error != SQLITE_OK) {
        return StateOfError(error);
    }
    // One commit a game is a human-scale rate, so the sync on every commit costs nothing
    // noticeable; with it a game the player saw finish survives a power cut too.
    if (!Execute("PRAGMA synchronous = FULL")) {
        return StateOfError(Sqlite().errcode(m_pDb));
    }
    if (emptyFile || version < kHistorySchemaVersion) {
        if (!WaitUntil(deadline)) {
            return HistoryState::Busy;
        }
        if (const HistoryState written = WriteSchema(); written != HistoryState::Ready) {
            return written;
        }
    }
    // Each use waits as long as the whole open may.
    Sqlite().busyTimeout(m_pDb, kHistoryBusyTimeoutMs);
    return PrepareStatements() ? HistoryState::Ready : HistoryState::Damaged;
}

// Makes the tables of a new file, or runs the migration steps from the file's version on.
HistoryState CHistoryFileReader::WriteSchema() {
    if (!Execute("BEGIN IMMEDIATE")) {
        return StateOfError(Sqlite().errcode(m_pDb));
    }
    // Judged again under the write lock: another process may have made the file meanwhile.
    const FileFacts facts = ReadFacts(m_pDb);
    HistoryState state = Judge(facts);
    bool written = state == HistoryState::Ready;
    if (written && IsEmpty(facts)) {
        written = Execute(HistorySchemaSql()) &&
                  Execute("PRAGMA application_id = " + std::to_string(kHistoryApplicationId)) &&
                  Execute("PRAGMA user_version = " + std::to_string(kHistorySchemaVersion));
    } else if (written) {
        const auto migrations = HistoryMigrations();
        for (std::int64_t step = facts.version; written && step < kHistorySchemaVersion; ++step) {
            written = Migrate(migrations[static_cast<std::size_t>(step - 1)]);
        }
        written =
            written && Execute("PRAGMA user_version = " + std::to_string(kHistorySchemaVersion));
    }
    if (!written || !Execute("COMMIT")) {
        if (state == HistoryState::Ready) {
            state = StateOfError(Sqlite().errcode(m_pDb));
        }
        Execute("ROLLBACK");
        return state;
    }
    return HistoryState::Ready;
}

bool CHistoryFileReader::Migrate(const HistoryMigration& step) {
    CSqliteStatement present(m_pDb, "SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2");
    for (const HistoryColumn& column : step.columns) {
        present.Reset();
        present.Bind(1, column.table);
        present.Bind(2, column.name);
        if (!present.Step()) {
            return false;
        }
        const bool missing = present.Int(0) == 0;
        present.Reset();
        if (missing && !Execute("ALTER TABLE " + std::string(column.table) + " ADD COLUMN " +
                                std::string(column.name) + " " + std::string(column.definition))) {
            return false;
        }
    }
    return Execute(step.sql);
}

bool CHistoryFileReader::Execute(std::string_view sql) {
    const std::string text(sql);
    return Sqlite().exec(m_pDb, text.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool CHistoryFileReader::StillAtPath() const {
    return FileIdAt(m_path) == m_fileId;
}

void CHistoryFileReader::NoteWriteError(int error) {
    NoteError(error);
    // A full disk or an I/O error may have left the connection in any state; the next use
    // starts from a new one.
    if (m_state == HistoryState::Ready) {
        CloseConnection();
        m_state = HistoryState::WriteFailed;
    }
}

void CHistoryFileReader::NoteError(int error) {
    const HistoryState state = StateOfError(error);
    if (state == HistoryState::Damaged) {
        CloseConnection();
        m_state = HistoryState::Damaged;
    } else if (state == HistoryState::Busy) {
        m_state = HistoryState::Busy;
    }
}

bool CHistoryFileReader::BeginRead() {
    if (Execute("BEGIN")) {
        return true;
    }
    NoteError(Sqlite().errcode(m_pDb));
    return false;
}

void CHistoryFileReader::EndRead(bool read) {
    // The error of the statement that failed, before the end of the transaction clears it.
    const int error = Sqlite().errcode(m_pDb);
    Execute("COMMIT");
    if (!read) {
        NoteError(error);
    }
}

std::optional<HistoryStatistics> CHistoryFileReader::ReadStatistics(std::string_view since,
                                                                    HistoryKeys kind) {
    return WhenReady([since, kind](sqlite3* db) { return QueryStatistics(db, since, kind); },
                     HistoryStatistics{});
}

std::optional<std::array<KeyTimeFigure, 256>> CHistoryFileReader::ReadKeyTimes(
    std::string_view since, HistoryKeys kind) {
    return WhenReady([since, kind](sqlite3* db) { return QueryKeyTimes(db, since, kind); },
                     std::array<KeyTimeFigure, 256>{});
}

std::optional<std::vector<TrendPoint>> CHistoryFileReader::ReadTrend(std::string_view since) {
    return WhenReady([since](sqlite3* db) { return QueryTrend(db, since); },
                     std::vector<TrendPoint>{});
}

std::optional<std::int64_t> CHistoryFileReader::GameCount() {
    return WhenReady(QueryGameCount, std::int64_t{0});
}

std::optional<std::string> CHistoryFileReader::WeakKeys(std::string_view since, HistoryKeys kind) {
    return WhenReady([since, kind](sqlite3* db) { return QueryWeakKeys(db, since, kind); },
                     std::string());
}

std::optional<std::vector<LessonRecord>> CHistoryFileReader::LessonRecords(
    const std::vector<LessonTarget>& lessons) {
    return WhenReady([&lessons](sqlite3* db) { return QueryLessonRecords(db, lessons); },
                     std::vector<LessonRecord>(lessons.size()));
}

std::optional<std::string> CHistoryFileReader::GamesCsv() {
    return WhenReady(QueryGamesCsv, std::string(kGamesCsvColumns) + "\r\n");
}

bool CHistoryFileReader::ReadKeyTimes(HistoryKeys kind, std::int64_t games,
                                      const std::function<void(const KeyTimes&)>& game) {
    const auto read = WhenReady(
        [kind, games, &game](sqlite3* db) {
            return QueryKeyTimes(db, kind, games, game) ? std::optional<bool>(true) : std::nullopt;
        },
        std::optional<bool>(true));
    return read.has_value();
}

std::optional<TimedRanking> CHistoryFileReader::ReadTimedRanking(std::string_view lesson,
                                                                 TimedScoring scoring) {
    return WhenReady(
        [lesson, scoring](sqlite3* db) { return QueryTimedRanking(db, lesson, scoring); },
        TimedRanking{});
}

std::optional<std::vector<TimedGame>> CHistoryFileReader::LatestTimedGames() {
    return WhenReady([](sqlite3* db) { return QueryLatestTimedGames(db, kListedTimedGames); },
                     std::vector<TimedGame>{});
}
