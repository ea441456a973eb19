// A prepared statement of the SQLite C library, finalized when it goes out of scope.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// Bytes bound as a blob rather than as text.
struct Blob {
    std::string_view bytes;
};

class CSqliteStatement {
  public:
    // Valid() is false when the text does not compile; Error() then says why.
    CSqliteStatement(sqlite3* db, std::string_view sql);
    ~CSqliteStatement();
    // Owns the compiled statement; a copy would finalize it twice.
    CSqliteStatement(const CSqliteStatement&) = delete;
    CSqliteStatement& operator=(const CSqliteStatement&) = delete;

    bool Valid() const { return m_pStmt != nullptr; }
    int Error() const { return m_nError; }

    // Parameters count from 1, as in SQLite.
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view text);
    void Bind(int index, Blob blob);
    void BindNull(int index);

    // True while a row is there; after the last row, or on an error, false, with the result
    // code in Error() (SQLITE_DONE when all went well).
    bool Step();
    // Runs a statement that returns no row to the end; true when it finished.
    bool Run();
    // Hands every row to the reader; true when all were read without an error.
    template <typename Reader>
    bool ForEachRow(Reader reader) {
        while (Step()) {
            reader(*this);
        }
        return m_nError == kDone;
    }
    // Clears the bindings' use so the statement can run again.
    void Reset();

    int Columns() const;
    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

  private:
    // SQLITE_DONE, without the C library's header here.
    static constexpr int kDone = 101;

    sqlite3_stmt* m_pStmt = nullptr;
    int m_nError = 0;
};
