#include "engine/history/key_times_query.h"

#include "engine/history/sqlite_statement.h"

bool QueryKeyTimes(sqlite3* db, HistoryKeys kind, std::int64_t games,
                   const std::function<void(const KeyTimes&)>& game) {
    // The latest games come from games_by_start read backwards, with no sort of the whole
    // history; only the few thousand rows of those games are sorted oldest first.
    CSqliteStatement rows(db,
                          "SELECT g.id, k.key - ?2, k.ticks, k.timed, k.first_missed FROM"
                          " (SELECT id, started_at FROM games WHERE (mode = ?1) = ?4"
                          " ORDER BY started_at DESC, id DESC LIMIT ?3) AS g"
                          " JOIN game_key_times k ON k.game_id = g.id"
                          " WHERE k.key >= ?2 AND k.key < ?2 + 256"
                          " ORDER BY g.started_at, g.id");
    const bool kana = kind == HistoryKeys::Kana;
    rows.Bind(1, std::string_view(kKanaMode));
    rows.Bind(2, kana ? kKanaKeyBase : std::int64_t{0});
    rows.Bind(3, games);
    rows.Bind(4, std::int64_t{kana ? 1 : 0});
    KeyTimes times;
    std::int64_t current = -1;
    const bool read = rows.ForEachRow([&](const CSqliteStatement& row) {
        if (row.Int(0) != current) {
            if (current != -1) {
                game(times);
            }
            times.Clear();
            current = row.Int(0);
        }
        const auto key = static_cast<std::size_t>(row.Int(1));
        times.ticks[key] = static_cast<std::int32_t>(row.Int(2));
        times.timed[key] = static_cast<std::int32_t>(row.Int(3));
        times.firstMissed[key] = static_cast<std::int32_t>(row.Int(4));
    });
    if (read && current != -1) {
        game(times);
    }
    return read;
}
