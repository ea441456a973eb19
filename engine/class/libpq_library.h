// The functions of libpq that the class server's connection uses, loaded when a class is first
// used rather than linked: a player without a class never maps the library, and a machine
// without it only loses the class.
#pragma once

#include <libpq-fe.h>

#include "engine/base/late_library.h"

struct LibpqLibrary : LateLibrary {
    LibpqLibrary();

    LATE_FUNCTION(connectParams, PQconnectdbParams);
    LATE_FUNCTION(finish, PQfinish);
    LATE_FUNCTION(status, PQstatus);
    LATE_FUNCTION(errorMessage, PQerrorMessage);
    LATE_FUNCTION(needsPassword, PQconnectionNeedsPassword);
    LATE_FUNCTION(usedPassword, PQconnectionUsedPassword);
    LATE_FUNCTION(execParams, PQexecParams);
    LATE_FUNCTION(resultStatus, PQresultStatus);
    LATE_FUNCTION(resultErrorField, PQresultErrorField);
    LATE_FUNCTION(resultErrorMessage, PQresultErrorMessage);
    LATE_FUNCTION(clear, PQclear);
    LATE_FUNCTION(tuples, PQntuples);
    LATE_FUNCTION(fields, PQnfields);
    LATE_FUNCTION(value, PQgetvalue);
    LATE_FUNCTION(isNull, PQgetisnull);
    LATE_FUNCTION(escapeIdentifier, PQescapeIdentifier);
    LATE_FUNCTION(escapeLiteral, PQescapeLiteral);
    LATE_FUNCTION(freeMemory, PQfreemem);
    LATE_FUNCTION(parseConninfo, PQconninfoParse);
    LATE_FUNCTION(freeConninfo, PQconninfoFree);
    LATE_FUNCTION(encryptPassword, PQencryptPasswordConn);
    LATE_FUNCTION(host, PQhost);
    LATE_FUNCTION(port, PQport);
    LATE_FUNCTION(database, PQdb);
};

// Loads the library on the first call, from any thread; later calls give the same table.
const LibpqLibrary& Libpq();
