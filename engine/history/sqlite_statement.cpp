#include "engine/history/sqlite_statement.h"

#include "engine/history/sqlite_library.h"

CSqliteStatement::CSqliteStatement(sqlite3* db, std::string_view sql) {
    m_nError = Sqlite().prepare(db, sql.data(), static_cast<int>(sql.size()), &m_pStmt, nullptr);
    if (m_nError != SQLITE_OK) {
        Sqlite().finalize(m_pStmt);
        m_pStmt = nullptr;
    }
}

CSqliteStatement::~CSqliteStatement() {
    Sqlite().finalize(m_pStmt);
}

void CSqliteStatement::Bind(int index, std::int64_t value) {
    Sqlite().bindInt64(m_pStmt, index, value);
}

void CSqliteStatement::Bind(int index, double value) {
    Sqlite().bindDouble(m_pStmt, index, value);
}

void CSqliteStatement::Bind(int index, std::string_view text) {
    Sqlite().bindText(m_pStmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void CSqliteStatement::Bind(int index, Blob blob) {
    Sqlite().bindBlob(m_pStmt, index, blob.bytes.data(), static_cast<int>(blob.bytes.size()),
                      SQLITE_TRANSIENT);
}

void CSqliteStatement::BindNull(int index) {
    Sqlite().bindNull(m_pStmt, index);
}

bool CSqliteStatement::Step() {
    if (m_pStmt == nullptr) {
        return false;
    }
    m_nError = Sqlite().step(m_pStmt);
    return m_nError == SQLITE_ROW;
}

bool CSqliteStatement::Run() {
    static_assert(kDone == SQLITE_DONE);
    return ForEachRow([](const CSqliteStatement&) {});
}

void CSqliteStatement::Reset() {
    Sqlite().reset(m_pStmt);
}

int CSqliteStatement::Columns() const {
    return Sqlite().columnCount(m_pStmt);
}

std::int64_t CSqliteStatement::Int(int column) const {
    return Sqlite().columnInt64(m_pStmt, column);
}

double CSqliteStatement::Real(int column) const {
    return Sqlite().columnDouble(m_pStmt, column);
}

std::string CSqliteStatement::Text(int column) const {
    const auto* text = static_cast<const char*>(Sqlite().columnBlob(m_pStmt, column));
    const int size = Sqlite().columnBytes(m_pStmt, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

bool CSqliteStatement::IsNull(int column) const {
    return Sqlite().columnType(m_pStmt, column) == SQLITE_NULL;
}
