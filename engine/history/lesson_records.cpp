#include "engine/history/lesson_records.h"

#include "engine/history/sqlite_statement.h"

std::optional<std::vector<LessonRecord>> QueryLessonRecords(
    sqlite3* db, const std::vector<LessonTarget>& lessons) {
    // One lesson at a time, from the index on (lesson, accuracy, kpm): each costs its own
    // games, however long the rest of the history is.
    CSqliteStatement select(db,
                            "SELECT count(*), coalesce(max(accuracy), 0), coalesce(max(kpm), 0),"
                            " coalesce(max(accuracy >= ?2 AND kpm >= ?3), 0)"
                            " FROM games WHERE lesson = ?1");
    if (!select.Valid()) {
        return std::nullopt;
    }
    std::vector<LessonRecord> records;
    records.reserve(lessons.size());
    for (const LessonTarget& lesson : lessons) {
        select.Reset();
        select.Bind(1, std::string_view(lesson.lesson));
        select.Bind(2, lesson.accuracy);
        select.Bind(3, lesson.kpm);
        if (!select.Step()) {
            return std::nullopt;
        }
        records.push_back(
            {select.Int(0), select.Real(1), select.Real(2), !lesson.timed && select.Int(3) != 0});
    }
    return records;
}
