#include "engine/history/sqlite_library.h"

#include <dlfcn.h>

#include "engine/late_symbol.h"

namespace {

// The soname of SQLite 3 as the Debian package installs it.
constexpr char kLibraryName[] = "libsqlite3.so.0";

SqliteLibrary Load() {
    SqliteLibrary functions;
    // Never closed: statements and connections may be finalized as late as the program's exit.
    void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return functions;
    }
    functions.loaded =
        ResolveSymbol(library, "sqlite3_open_v2", functions.open) &&
        ResolveSymbol(library, "sqlite3_close", functions.close) &&
        ResolveSymbol(library, "sqlite3_db_readonly", functions.dbReadonly) &&
        ResolveSymbol(library, "sqlite3_busy_timeout", functions.busyTimeout) &&
        ResolveSymbol(library, "sqlite3_exec", functions.exec) &&
        ResolveSymbol(library, "sqlite3_errcode", functions.errcode) &&
        ResolveSymbol(library, "sqlite3_last_insert_rowid", functions.lastInsertRowid) &&
        ResolveSymbol(library, "sqlite3_prepare_v2", functions.prepare) &&
        ResolveSymbol(library, "sqlite3_finalize", functions.finalize) &&
        ResolveSymbol(library, "sqlite3_bind_int64", functions.bindInt64) &&
        ResolveSymbol(library, "sqlite3_bind_double", functions.bindDouble) &&
        ResolveSymbol(library, "sqlite3_bind_text", functions.bindText) &&
        ResolveSymbol(library, "sqlite3_bind_blob", functions.bindBlob) &&
        ResolveSymbol(library, "sqlite3_bind_null", functions.bindNull) &&
        ResolveSymbol(library, "sqlite3_step", functions.step) &&
        ResolveSymbol(library, "sqlite3_reset", functions.reset) &&
        ResolveSymbol(library, "sqlite3_column_count", functions.columnCount) &&
        ResolveSymbol(library, "sqlite3_column_int64", functions.columnInt64) &&
        ResolveSymbol(library, "sqlite3_column_double", functions.columnDouble) &&
        ResolveSymbol(library, "sqlite3_column_blob", functions.columnBlob) &&
        ResolveSymbol(library, "sqlite3_column_bytes", functions.columnBytes) &&
        ResolveSymbol(library, "sqlite3_column_type", functions.columnType);
    return functions;
}

}  // namespace

const SqliteLibrary& Sqlite() {
    static const SqliteLibrary library = Load();
    return library;
}
