#include "engine/history/history_store.h"

#include <sys/stat.h>

#include <system_error>
#include <thread>
#include <utility>

#include "engine/history/games_csv.h"
#include "engine/history/history_queries.h"
#include "engine/history/history_schema.h"
#include "engine/history/sqlite_library.h"
#include "engine/history/sqlite_statement.h"

namespace {

// Grades as the results screen names them, 5 being A.
constexpr char kGradeLetters[] = "EDCBA";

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

struct CHistoryStore::Statements {
    explicit Statements(sqlite3* db)
        : game(db,
               "INSERT INTO games (started_at, seconds, questions, hits, misses, accuracy, kpm,"
               " score, grade, mode, practice, lesson) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9,"
               " ?10, ?11, ?12)"),
          key(db, "INSERT INTO game_keys (game_id, key, due, missed) VALUES (?1, ?2, ?3, ?4)"),
          confusion(db,
                    "INSERT INTO game_confusions (game_id, due, typed, count)"
                    " VALUES (?1, ?2, ?3, ?4)"),
          question(db,
                   "INSERT INTO game_questions (game_id, position, question, answer, seconds,"
                   " misses, encoding) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
          dayKey(db,
                 "INSERT INTO day_keys VALUES (substr(?1, 1, 10), ?2, ?3, ?4)"
                 " ON CONFLICT (day, key) DO UPDATE SET due = due + excluded.due,"
                 " missed = missed + excluded.missed"),
          dayConfusion(
              db,
              "INSERT INTO day_confusions VALUES (substr(?1, 1, 10), ?2, ?3, ?4)"
              " ON CONFLICT (day, due, typed) DO UPDATE SET count = count + excluded.count"),
          dayQuestion(db,
                      "INSERT INTO day_questions VALUES (substr(?1, 1, 10), ?2, ?3, ?4, ?5, 1)"
                      " ON CONFLICT (day, encoding, question, answer) DO UPDATE"
                      " SET seconds = seconds + excluded.seconds, asked = asked + 1"),
          recordId(db, "INSERT INTO game_records (record_id, game_id) VALUES (?1, ?2)"),
          knownRecord(db, "SELECT count(*) FROM game_records WHERE record_id = ?1") {}

    bool Valid() const {
        return game.Valid() && key.Valid() && confusion.Valid() && question.Valid() &&
               dayKey.Valid() && dayConfusion.Valid() && dayQuestion.Valid() && recordId.Valid() &&
               knownRecord.Valid();
    }

    CSqliteStatement game;
    CSqliteStatement key;
    CSqliteStatement confusion;
    CSqliteStatement question;
    CSqliteStatement dayKey;
    CSqliteStatement dayConfusion;
    CSqliteStatement dayQuestion;
    CSqliteStatement recordId;
    CSqliteStatement knownRecord;
};

namespace {

// Runs a statement once for one row of values: the owner (a game's id or its start) first.
template <typename Owner, typename... Values>
bool InsertRow(CSqliteStatement& statement, const Owner& owner, const Values&... values) {
    statement.Reset();
    statement.Bind(1, owner);
    int index = 2;
    (statement.Bind(index++, values), ...);
    return statement.Run();
}

}  // namespace

CHistoryStore::CHistoryStore(std::filesystem::path path, HistoryAccess access, HistoryFault fault)
    : m_path(std::move(path)), m_access(access), m_fault(std::move(fault)) {}

CHistoryStore::~CHistoryStore() {
    CloseConnection();
}

void CHistoryStore::CloseConnection() {
    m_pStatements.reset();
    if (m_pDb != nullptr) {
        Sqlite().close(m_pDb);
        m_pDb = nullptr;
    }
}

HistoryState CHistoryStore::Open() {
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

HistoryState CHistoryStore::Connect() {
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

bool CHistoryStore::WaitUntil(Deadline deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
        return false;
    }
    Sqlite().busyTimeout(m_pDb, static_cast<int>(left.count()));
    return true;
}

HistoryState CHistoryStore::Prepare(Deadline deadline, bool emptyFile, std::int64_t version) {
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
    m_pStatements = std::make_unique<Statements>(m_pDb);
    return m_pStatements->Valid() ? HistoryState::Ready : HistoryState::Damaged;
}

// Makes the tables of a new file, or runs the migration steps from the file's version on.
HistoryState CHistoryStore::WriteSchema() {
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
            written = Execute(migrations[static_cast<std::size_t>(step - 1)]);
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

bool CHistoryStore::Execute(std::string_view sql) {
    const std::string text(sql);
    return Sqlite().exec(m_pDb, text.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool CHistoryStore::StillAtPath() const {
    return FileIdAt(m_path) == m_fileId;
}

bool CHistoryStore::Faultless(HistoryWriteStep step) {
    m_faultError = m_fault ? m_fault(step) : SQLITE_OK;
    return m_faultError == SQLITE_OK;
}

int CHistoryStore::LastError() {
    const int error = m_faultError != SQLITE_OK ? m_faultError : Sqlite().errcode(m_pDb);
    m_faultError = SQLITE_OK;
    return error;
}

bool CHistoryStore::Store(const FinishedGame& game, std::string_view recordId) {
    if (Open() != HistoryState::Ready) {
        return false;
    }
    if (!Faultless(HistoryWriteStep::Begin) || !Execute("BEGIN IMMEDIATE")) {
        NoteWriteError(LastError());
        return false;
    }
    const std::optional<bool> known = IsStored(recordId);
    if (known == true) {
        Execute("ROLLBACK");
        return true;
    }
    if (known && Faultless(HistoryWriteStep::Insert) && InsertGame(game, recordId) &&
        Faultless(HistoryWriteStep::Commit) && Execute("COMMIT")) {
        return true;
    }
    const int error = LastError();
    Execute("ROLLBACK");
    NoteWriteError(error);
    return false;
}

void CHistoryStore::NoteWriteError(int error) {
    NoteError(error);
    // A full disk or an I/O error may have left the connection in any state; the next use
    // starts from a new one.
    if (m_state == HistoryState::Ready) {
        CloseConnection();
        m_state = HistoryState::WriteFailed;
    }
}

std::optional<bool> CHistoryStore::IsStored(std::string_view recordId) {
    if (recordId.empty()) {
        return false;
    }
    CSqliteStatement& known = m_pStatements->knownRecord;
    known.Reset();
    known.Bind(1, recordId);
    if (!known.Step()) {
        return std::nullopt;
    }
    const bool stored = known.Int(0) != 0;
    known.Reset();
    return stored;
}

bool CHistoryStore::InsertGame(const FinishedGame& game, std::string_view recordId) {
    CSqliteStatement& row = m_pStatements->game;
    row.Reset();
    row.Bind(1, game.startedAt);
    row.Bind(2, static_cast<double>(game.seconds));
    row.Bind(3, std::int64_t{game.questions});
    row.Bind(4, std::int64_t{game.hits});
    row.Bind(5, std::int64_t{game.misses});
    row.Bind(6, static_cast<double>(game.accuracy));
    row.Bind(7, game.kpm);
    row.Bind(8, std::int64_t{game.score});
    if (game.grade >= 1 && game.grade <= 5) {
        row.Bind(9, std::string_view(&kGradeLetters[game.grade - 1], 1));
    } else {
        row.BindNull(9);
    }
    row.Bind(10, game.mode);
    row.Bind(11, std::int64_t{game.practice ? 1 : 0});
    if (game.lesson.empty()) {
        row.BindNull(12);
    } else {
        row.Bind(12, game.lesson);
    }
    if (!row.Run()) {
        return false;
    }
    const std::int64_t id = Sqlite().lastInsertRowid(m_pDb);
    const std::string_view day = game.startedAt;
    Statements& insert = *m_pStatements;
    if (!recordId.empty() && !InsertRow(insert.recordId, recordId, id)) {
        return false;
    }
    const KeyCounts& keys = game.keys;
    const std::int64_t base = game.mode == kKanaMode ? kKanaKeyBase : 0;
    for (int due = 0; due < KeyCounts::kDueCodes; ++due) {
        if (keys.due[due] == 0) {
            continue;
        }
        const std::int64_t dueCount = keys.due[due];
        const std::int64_t missedCount = keys.missed[due];
        if (!InsertRow(insert.key, id, base + due, dueCount, missedCount) ||
            !InsertRow(insert.dayKey, day, base + due, dueCount, missedCount)) {
            return false;
        }
        for (int typed = 0; missedCount != 0 && typed < KeyCounts::kTypedCodes; ++typed) {
            const std::int64_t count = keys.confusions[due][typed];
            if (count != 0 &&
                (!InsertRow(insert.confusion, id, base + due, base + typed, count) ||
                 !InsertRow(insert.dayConfusion, day, base + due, base + typed, count))) {
                return false;
            }
        }
    }
    std::int64_t position = 0;
    const std::string_view encoding = StoredEncodingName(game.encoding);
    for (const QuestionTime& time : game.questionTimes) {
        const auto seconds = static_cast<double>(time.seconds);
        const Blob question{time.question};
        const Blob answer{time.answer};
        if (!InsertRow(insert.question, id, position++, question, answer, seconds,
                       std::int64_t{time.misses}, encoding) ||
            !InsertRow(insert.dayQuestion, day, encoding, question, answer, seconds)) {
            return false;
        }
    }
    return true;
}

void CHistoryStore::NoteError(int error) {
    const HistoryState state = StateOfError(error);
    if (state == HistoryState::Damaged) {
        CloseConnection();
        m_state = HistoryState::Damaged;
    } else if (state == HistoryState::Busy) {
        m_state = HistoryState::Busy;
    }
}

bool CHistoryStore::BeginRead() {
    if (Execute("BEGIN")) {
        return true;
    }
    NoteError(Sqlite().errcode(m_pDb));
    return false;
}

void CHistoryStore::EndRead(bool read) {
    // The error of the statement that failed, before the end of the transaction clears it.
    const int error = Sqlite().errcode(m_pDb);
    Execute("COMMIT");
    if (!read) {
        NoteError(error);
    }
}

std::optional<HistoryStatistics> CHistoryStore::ReadStatistics(std::string_view since,
                                                               HistoryKeys kind) {
    return WhenReady([since, kind](sqlite3* db) { return QueryStatistics(db, since, kind); },
                     HistoryStatistics{});
}

std::optional<std::vector<TrendPoint>> CHistoryStore::ReadTrend(std::string_view since) {
    return WhenReady([since](sqlite3* db) { return QueryTrend(db, since); },
                     std::vector<TrendPoint>{});
}

std::optional<std::int64_t> CHistoryStore::GameCount() {
    return WhenReady(QueryGameCount, std::int64_t{0});
}

std::optional<std::string> CHistoryStore::WeakKeys(std::string_view since, HistoryKeys kind) {
    return WhenReady([since, kind](sqlite3* db) { return QueryWeakKeys(db, since, kind); },
                     std::string());
}

std::optional<std::vector<LessonRecord>> CHistoryStore::LessonRecords(
    const std::vector<LessonTarget>& lessons) {
    return WhenReady([&lessons](sqlite3* db) { return QueryLessonRecords(db, lessons); },
                     std::vector<LessonRecord>(lessons.size()));
}

std::optional<std::string> CHistoryStore::GamesCsv() {
    return WhenReady(QueryGamesCsv, std::string(kGamesCsvColumns) + "\r\n");
}
