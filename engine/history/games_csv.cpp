#include "engine/history/games_csv.h"

#include "engine/history/sqlite_library.h"
#include "engine/history/sqlite_statement.h"

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    return quoted + '"';
}

std::optional<std::string> QueryGamesCsv(sqlite3* db) {
    const std::string select =
        "SELECT " + std::string(kGamesCsvColumns) + " FROM games ORDER BY started_at, id";
    CSqliteStatement rows(db, select);
    std::string csv = std::string(kGamesCsvColumns) + "\r\n";
    const int columns = rows.Columns();
    if (!rows.ForEachRow([&csv, columns](const CSqliteStatement& row) {
            for (int column = 0; column < columns; ++column) {
                if (column != 0) {
                    csv += ',';
                }
                csv += CsvField(row.Text(column));
            }
            csv += "\r\n";
        })) {
        return std::nullopt;
    }
    return csv;
}
