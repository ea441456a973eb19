#include "engine/history/history_store.h"

#include <utility>

#include "engine/base/grade_letter.h"
#include "engine/history/class_game_id.h"
#include "engine/history/history_schema.h"
#include "engine/history/sqlite_library.h"
#include "engine/history/sqlite_statement.h"

namespace {

// The game's figures from started_at to score, in that order from the parameter first: the
// games row and the class server's outbox row keep them alike.
void BindFigures(CSqliteStatement& row, int first, const FinishedGame& game) {
    row.Bind(first, game.startedAt);
    row.Bind(first + 1, static_cast<double>(game.seconds));
    row.Bind(first + 2, std::int64_t{game.questions});
    row.Bind(first + 3, std::int64_t{game.hits});
    row.Bind(first + 4, std::int64_t{game.misses});
    row.Bind(first + 5, static_cast<double>(game.accuracy));
    row.Bind(first + 6, game.kpm);
    row.Bind(first + 7, std::int64_t{game.score});
}

}  // namespace

struct CHistoryStore::Statements {
    explicit Statements(sqlite3* db)
        : game(db,
               "INSERT INTO games (started_at, seconds, questions, hits, misses, accuracy, kpm,"
               " score, grade, mode, practice, lesson, time_limit, scoring, timed_score,"
               " exam_characters, exam_deduction, exam_grade) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7,"
               " ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)"),
          key(db, "INSERT INTO game_keys (game_id, key, due, missed) VALUES (?1, ?2, ?3, ?4)"),
          keyTime(db,
                  "INSERT INTO game_key_times (game_id, key, ticks, timed, first_missed)"
                  " VALUES (?1, ?2, ?3, ?4, ?5)"),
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
          knownRecord(db, "SELECT count(*) FROM game_records WHERE record_id = ?1"),
          outbox(db,
                 "INSERT INTO outbox (game_id, started_at, seconds, questions, hits, misses,"
                 " accuracy, kpm, score, grade, mode, practice, lesson, passed) VALUES (?1, ?2,"
                 " ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)") {}

    bool Valid() const {
        return game.Valid() && key.Valid() && keyTime.Valid() && confusion.Valid() &&
               question.Valid() && dayKey.Valid() && dayConfusion.Valid() && dayQuestion.Valid() &&
               recordId.Valid() && knownRecord.Valid() && outbox.Valid();
    }

    CSqliteStatement game;
    CSqliteStatement key;
    CSqliteStatement keyTime;
    CSqliteStatement confusion;
    CSqliteStatement question;
    CSqliteStatement dayKey;
    CSqliteStatement dayConfusion;
    CSqliteStatement dayQuestion;
    CSqliteStatement recordId;
    CSqliteStatement knownRecord;
    CSqliteStatement outbox;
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

// A game without a time limit keeps the columns' defaults, as the games stored before them.
void BindTimed(CSqliteStatement& row, const TimedResult& timed) {
    row.Bind(13, std::int64_t{timed.timeLimit});
    for (int column = 14; column <= 18; ++column) {
        row.BindNull(column);
    }
    if (timed.scoring == TimedScoring::None) {
        return;
    }
    row.Bind(14, StoredScoringName(timed.scoring));
    row.Bind(15, timed.score);
    if (timed.scoring == TimedScoring::Exam) {
        row.Bind(16, std::int64_t{timed.characters});
        row.Bind(17, std::int64_t{timed.deduction});
        row.Bind(18, timed.grade);
    }
}

}  // namespace

CHistoryStore::CHistoryStore(std::filesystem::path path, HistoryFault fault, HistoryOutbox outbox)
    : CHistoryFileReader(std::move(path), HistoryAccess::Write),
      m_fault(std::move(fault)),
      m_outbox(outbox) {}

// The statements go before the connection that the reader's destructor closes.
CHistoryStore::~CHistoryStore() {
    ReleaseStatements();
}

bool CHistoryStore::PrepareStatements() {
    m_pStatements = std::make_unique<Statements>(Connection());
    return m_pStatements->Valid();
}

void CHistoryStore::ReleaseStatements() {
    m_pStatements.reset();
}

bool CHistoryStore::Faultless(HistoryWriteStep step) {
    m_faultError = m_fault ? m_fault(step) : SQLITE_OK;
    return m_faultError == SQLITE_OK;
}

int CHistoryStore::LastError() {
    const int error = m_faultError != SQLITE_OK ? m_faultError : Sqlite().errcode(Connection());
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
        (m_outbox == HistoryOutbox::None || InsertOutboxRow(game, recordId)) &&
        Faultless(HistoryWriteStep::Commit) && Execute("COMMIT")) {
        return true;
    }
    const int error = LastError();
    Execute("ROLLBACK");
    NoteWriteError(error);
    return false;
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
    BindFigures(row, 1, game);
    if (const char letter = GradeLetter(game.grade); letter != '\0') {
        row.Bind(9, std::string_view(&letter, 1));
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
    BindTimed(row, game.timed);
    if (!row.Run()) {
        return false;
    }
    const std::int64_t id = Sqlite().lastInsertRowid(Connection());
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
    const KeyTimes& times = game.keyTimes;
    for (int key = 0; key < KeyCounts::kDueCodes; ++key) {
        if (times.timed[key] != 0 &&
            !InsertRow(insert.keyTime, id, base + key, std::int64_t{times.ticks[key]},
                       std::int64_t{times.timed[key]}, std::int64_t{times.firstMissed[key]})) {
            return false;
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

bool CHistoryStore::InsertOutboxRow(const FinishedGame& game, std::string_view recordId) {
    const std::string gameId = ClassGameId(recordId);
    if (gameId.empty()) {
        return false;
    }
    CSqliteStatement& row = m_pStatements->outbox;
    row.Reset();
    row.Bind(1, std::string_view(gameId));
    BindFigures(row, 2, game);
    row.Bind(10, std::int64_t{game.grade});
    row.Bind(11, game.mode);
    row.Bind(12, std::int64_t{game.practice ? 1 : 0});
    if (game.lesson.empty()) {
        row.BindNull(13);
    } else {
        row.Bind(13, game.lesson);
    }
    row.Bind(14, std::int64_t{game.lessonPassed ? 1 : 0});
    return row.Run();
}
