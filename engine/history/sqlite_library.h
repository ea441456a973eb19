// The functions of the SQLite C library that the history uses, loaded when the history is first
// needed rather than linked: a game that is never finished and a history never opened cost the
// start-up nothing, and a machine without the library only loses the history.
#pragma once

#include <sqlite3.h>

#include "engine/base/late_library.h"

struct SqliteLibrary : LateLibrary {
    SqliteLibrary();

    LATE_FUNCTION(open, sqlite3_open_v2);
    LATE_FUNCTION(close, sqlite3_close);
    LATE_FUNCTION(dbReadonly, sqlite3_db_readonly);
    LATE_FUNCTION(busyTimeout, sqlite3_busy_timeout);
    LATE_FUNCTION(exec, sqlite3_exec);
    LATE_FUNCTION(errcode, sqlite3_errcode);
    LATE_FUNCTION(lastInsertRowid, sqlite3_last_insert_rowid);
    LATE_FUNCTION(prepare, sqlite3_prepare_v2);
    LATE_FUNCTION(finalize, sqlite3_finalize);
    LATE_FUNCTION(bindInt64, sqlite3_bind_int64);
    LATE_FUNCTION(bindDouble, sqlite3_bind_double);
    LATE_FUNCTION(bindText, sqlite3_bind_text);
    LATE_FUNCTION(bindBlob, sqlite3_bind_blob);
    LATE_FUNCTION(bindNull, sqlite3_bind_null);
    LATE_FUNCTION(step, sqlite3_step);
    LATE_FUNCTION(reset, sqlite3_reset);
    LATE_FUNCTION(columnCount, sqlite3_column_count);
    LATE_FUNCTION(columnInt64, sqlite3_column_int64);
    LATE_FUNCTION(columnDouble, sqlite3_column_double);
    LATE_FUNCTION(columnBlob, sqlite3_column_blob);
    LATE_FUNCTION(columnBytes, sqlite3_column_bytes);
    LATE_FUNCTION(columnType, sqlite3_column_type);
};

// Loads the library on the first call, from any thread; later calls give the same table.
const SqliteLibrary& Sqlite();
