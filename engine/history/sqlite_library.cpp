#include "engine/history/sqlite_library.h"

// The soname of SQLite 3 as the Debian package installs it.
SqliteLibrary::SqliteLibrary() : LateLibrary("libsqlite3.so.0") {}

const SqliteLibrary& Sqlite() {
    static const SqliteLibrary library;
    return library;
}
