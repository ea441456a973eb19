#include "engine/history/sqlite_statement.h"

#include <sqlite3.h>

CSqliteStatement::CSqliteStatement(sqlite3* db, std::string_view sql) {
    m_nError = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_pStmt, nullptr);
    if (m_nError != SQLITE_OK) {
        sqlite3_finalize(m_pStmt);
        m_pStmt = nullptr;
    }
}

CSqliteStatement::~CSqliteStatement() {
    sqlite3_finalize(m_pStmt);
}

void CSqliteStatement::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(m_pStmt, index, value);
}

void CSqliteStatement::Bind(int index, double value) {
    sqlite3_bind_double(m_pStmt, index, value);
}

void CSqliteStatement::Bind(int index, std::string_view text) {
    sqlite3_bind_text(m_pStmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void CSqliteStatement::Bind(int index, Blob blob) {
    sqlite3_bind_blob(m_pStmt, index, blob.bytes.data(), static_cast<int>(blob.bytes.size()),
                      SQLITE_TRANSIENT);
}

void CSqliteStatement::BindNull(int index) {
    sqlite3_bind_null(m_pStmt, index);
}

bool CSqliteStatement::Step() {
    if (m_pStmt == nullptr) {
        return false;
    }
    m_nError = sqlite3_step(m_pStmt);
    return m_nError == SQLITE_ROW;
}

bool CSqliteStatement::Run() {
    static_assert(kDone == SQLITE_DONE);
    return ForEachRow([](const CSqliteStatement&) {});
}

void CSqliteStatement::Reset() {
    sqlite3_reset(m_pStmt);
}

int CSqliteStatement::Columns() const {
    return sqlite3_column_count(m_pStmt);
}

std::int64_t CSqliteStatement::Int(int column) const {
    return sqlite3_column_int64(m_pStmt, column);
}

double CSqliteStatement::Real(int column) const {
    return sqlite3_column_double(m_pStmt, column);
}

std::string CSqliteStatement::Text(int column) const {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(m_pStmt, column));
    const int size = sqlite3_column_bytes(m_pStmt, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

bool CSqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(m_pStmt, column) == SQLITE_NULL;
}
