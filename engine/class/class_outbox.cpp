#include "engine/class/class_outbox.h"

#include <limits>
#include <utility>

#include "engine/history/sqlite_statement.h"

namespace {

// A row is read as a game only when every column holds what the server's row needs, so that a
// value SQLite's loose typing let in never reaches the server as something else.
constexpr char kSelect[] =
    "SELECT id, game_id, started_at, seconds, questions, hits, misses, accuracy, kpm, score,"
    " grade, mode, practice, lesson, passed,"
    " typeof(game_id) = 'text' AND typeof(started_at) = 'text' AND typeof(mode) = 'text'"
    " AND typeof(seconds) IN ('integer', 'real') AND typeof(accuracy) IN ('integer', 'real')"
    " AND typeof(kpm) IN ('integer', 'real')"
    " AND typeof(questions) = 'integer' AND typeof(hits) = 'integer'"
    " AND typeof(misses) = 'integer' AND typeof(score) = 'integer'"
    " AND typeof(grade) = 'integer' AND practice IN (0, 1) AND passed IN (0, 1)"
    " AND (lesson IS NULL OR typeof(lesson) = 'text')"
    " AND max(abs(questions), abs(hits), abs(misses), abs(score), abs(grade)) <= 2147483647"
    " FROM outbox WHERE set_aside IS NULL ORDER BY id LIMIT ?1";

std::int32_t Int32(const CSqliteStatement& row, int column) {
    return static_cast<std::int32_t>(row.Int(column));
}

ClassGameRow GameOf(const CSqliteStatement& row) {
    ClassGameRow game;
    game.gameId = row.Text(1);
    game.startedAt = row.Text(2);
    game.seconds = static_cast<float>(row.Real(3));
    game.questions = Int32(row, 4);
    game.hits = Int32(row, 5);
    game.misses = Int32(row, 6);
    game.accuracy = static_cast<float>(row.Real(7));
    game.kpm = row.Real(8);
    game.score = Int32(row, 9);
    game.grade = Int32(row, 10);
    game.mode = row.Text(11);
    game.practice = row.Int(12) != 0;
    game.lesson = row.IsNull(13) ? std::string() : row.Text(13);
    game.passed = row.Int(14) != 0;
    return game;
}

}  // namespace

struct COutbox::Statements {
    explicit Statements(sqlite3* db)
        : select(db, kSelect),
          remove(db, "DELETE FROM outbox WHERE game_id = ?1"),
          asideRow(db, "UPDATE outbox SET set_aside = ?2 WHERE id = ?1"),
          asideGame(db, "UPDATE outbox SET set_aside = ?2 WHERE game_id = ?1"),
          count(db, "SELECT count(*) - count(set_aside), count(set_aside) FROM outbox") {}

    bool Valid() const {
        return select.Valid() && remove.Valid() && asideRow.Valid() && asideGame.Valid() &&
               count.Valid();
    }

    CSqliteStatement select;
    CSqliteStatement remove;
    CSqliteStatement asideRow;
    CSqliteStatement asideGame;
    CSqliteStatement count;
};

COutbox::COutbox(std::filesystem::path file) : CHistoryFileReader(std::move(file)) {}

// The statements go before the connection that the reader's destructor closes.
COutbox::~COutbox() {
    ReleaseStatements();
}

bool COutbox::PrepareStatements() {
    m_pStatements = std::make_unique<Statements>(Connection());
    return m_pStatements->Valid();
}

void COutbox::ReleaseStatements() {
    m_pStatements.reset();
}

std::optional<bool> COutbox::Usable() {
    std::error_code error;
    if (!std::filesystem::exists(Path(), error)) {
        return false;
    }
    const HistoryState state = Open();
    if (state == HistoryState::Empty) {
        return false;
    }
    if (state != HistoryState::Ready) {
        return std::nullopt;
    }
    return true;
}

std::optional<OutboxBatch> COutbox::Read(std::size_t most) {
    const std::optional<bool> usable = Usable();
    if (!usable) {
        return std::nullopt;
    }
    OutboxBatch batch;
    if (!*usable) {
        return batch;
    }
    CSqliteStatement& select = m_pStatements->select;
    select.Reset();
    select.Bind(1, static_cast<std::int64_t>(
                       std::min<std::size_t>(most, std::numeric_limits<std::int64_t>::max())));
    const bool read = select.ForEachRow([&](const CSqliteStatement& row) {
        if (row.Int(15) != 0) {
            batch.games.push_back(GameOf(row));
        } else {
            batch.unreadable.push_back(row.Int(0));
        }
    });
    const int error = select.Error();
    select.Reset();
    if (!read) {
        NoteError(error);
        return std::nullopt;
    }
    return batch;
}

template <typename Value, typename Bind>
bool COutbox::EachInTransaction(const std::vector<Value>& values, Bind bind) {
    if (values.empty()) {
        return true;
    }
    if (Usable() != true || !Execute("BEGIN IMMEDIATE")) {
        return false;
    }
    for (const Value& value : values) {
        CSqliteStatement& statement = bind(value);
        const bool ran = statement.Run();
        const int error = statement.Error();
        statement.Reset();
        if (!ran) {
            Execute("ROLLBACK");
            NoteError(error);
            return false;
        }
    }
    if (Execute("COMMIT")) {
        return true;
    }
    Execute("ROLLBACK");
    return false;
}

bool COutbox::Delete(const std::vector<std::string>& gameIds) {
    return EachInTransaction(gameIds, [this](const std::string& id) -> CSqliteStatement& {
        CSqliteStatement& remove = m_pStatements->remove;
        remove.Reset();
        remove.Bind(1, std::string_view(id));
        return remove;
    });
}

bool COutbox::SetAside(const std::vector<std::int64_t>& rows, const std::string& reason) {
    return EachInTransaction(rows, [&](std::int64_t row) -> CSqliteStatement& {
        CSqliteStatement& aside = m_pStatements->asideRow;
        aside.Reset();
        aside.Bind(1, row);
        aside.Bind(2, std::string_view(reason));
        return aside;
    });
}

bool COutbox::SetAside(const std::vector<std::string>& gameIds, const std::string& reason) {
    return EachInTransaction(gameIds, [&](const std::string& id) -> CSqliteStatement& {
        CSqliteStatement& aside = m_pStatements->asideGame;
        aside.Reset();
        aside.Bind(1, std::string_view(id));
        aside.Bind(2, std::string_view(reason));
        return aside;
    });
}

std::optional<COutbox::Counts> COutbox::Count() {
    const std::optional<bool> usable = Usable();
    if (!usable) {
        return std::nullopt;
    }
    Counts counts;
    if (!*usable) {
        return counts;
    }
    CSqliteStatement& count = m_pStatements->count;
    count.Reset();
    if (!count.Step()) {
        NoteError(count.Error());
        count.Reset();
        return std::nullopt;
    }
    counts = {count.Int(0), count.Int(1)};
    count.Reset();
    return counts;
}
