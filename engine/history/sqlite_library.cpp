#include "engine/history/sqlite_library.h"

#include <dlfcn.h>

namespace {

// The soname of SQLite 3 as the Debian package installs it.
constexpr char kLibraryName[] = "libsqlite3.so.0";

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

SqliteLibrary Load() {
    SqliteLibrary functions;
    // Never closed: statements and connections may be finalized as late as the program's exit.
    void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return functions;
    }
    functions.loaded = Resolve(library, "sqlite3_open_v2", functions.open) &&
                       Resolve(library, "sqlite3_close", functions.close) &&
                       Resolve(library, "sqlite3_db_readonly", functions.dbReadonly) &&
                       Resolve(library, "sqlite3_busy_timeout", functions.busyTimeout) &&
                       Resolve(library, "sqlite3_exec", functions.exec) &&
                       Resolve(library, "sqlite3_errcode", functions.errcode) &&
                       Resolve(library, "sqlite3_last_insert_rowid", functions.lastInsertRowid) &&
                       Resolve(library, "sqlite3_prepare_v2", functions.prepare) &&
                       Resolve(library, "sqlite3_finalize", functions.finalize) &&
                       Resolve(library, "sqlite3_bind_int64", functions.bindInt64) &&
                       Resolve(library, "sqlite3_bind_double", functions.bindDouble) &&
                       Resolve(library, "sqlite3_bind_text", functions.bindText) &&
                       Resolve(library, "sqlite3_bind_blob", functions.bindBlob) &&
                       Resolve(library, "sqlite3_bind_null", functions.bindNull) &&
                       Resolve(library, "sqlite3_step", functions.step) &&
                       Resolve(library, "sqlite3_reset", functions.reset) &&
                       Resolve(library, "sqlite3_column_count", functions.columnCount) &&
                       Resolve(library, "sqlite3_column_int64", functions.columnInt64) &&
                       Resolve(library, "sqlite3_column_double", functions.columnDouble) &&
                       Resolve(library, "sqlite3_column_blob", functions.columnBlob) &&
                       Resolve(library, "sqlite3_column_bytes", functions.columnBytes) &&
                       Resolve(library, "sqlite3_column_type", functions.columnType);
    return functions;
}

}  // namespace

const SqliteLibrary& Sqlite() {
    static const SqliteLibrary library = Load();
    return library;
}
