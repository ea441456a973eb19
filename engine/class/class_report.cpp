#include "engine/class/class_report.h"

#include <map>

#include "engine/class/class_roster.h"

namespace {

// A game counts for an assignment when it was played from a lesson file of the assignment's
// name, wherever the pupil's PC keeps that file.
constexpr char kPupils[] =
    "SELECT p.role, count(g.game_id), coalesce(sum(g.seconds), 0) / 60,"
    " count(DISTINCT g.lesson) FILTER (WHERE g.passed AND g.lesson <> '')"
    " FROM pupils p JOIN classes c USING (class_id)"
    " LEFT JOIN games g ON g.pupil = p.role AND ($2::timestamptz IS NULL OR g.started_at >= $2)"
    " WHERE c.name = $1 GROUP BY p.role ORDER BY p.role";
constexpr char kLessons[] =
    "SELECT g.pupil, g.lesson, max(g.kpm), max(g.accuracy), bool_or(g.passed)"
    " FROM games g JOIN pupils p ON p.role = g.pupil JOIN classes c USING (class_id)"
    " WHERE c.name = $1 AND g.lesson <> '' AND ($2::timestamptz IS NULL OR g.started_at >= $2)"
    " GROUP BY g.pupil, g.lesson ORDER BY g.pupil, g.lesson";
constexpr char kAssignments[] =
    "SELECT p.role, a.lesson, coalesce(a.due::text, ''),"
    " EXISTS (SELECT 1 FROM games g WHERE g.pupil = p.role AND g.passed"
    " AND regexp_replace(g.lesson, '^.*/', '') = a.lesson)"
    " FROM pupils p JOIN classes c USING (class_id) JOIN assignments a USING (class_id)"
    " WHERE c.name = $1 ORDER BY p.role, a.due NULLS LAST, a.lesson";

const std::string& Column(const std::vector<std::optional<std::string>>& row, std::size_t i) {
    static const std::string kNull;
    return row.at(i) ? *row[i] : kNull;
}

}  // namespace

ClassReport ReadClassReport(CClassConnection& connection, const std::string& className,
                            const std::optional<std::string>& since) {
    ClassReport report;
    const std::vector<std::optional<std::string>> parameters = {className, since};
    report.error = connection.Execute("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    QueryRows known, pupils, lessons, assignments;
    if (!report.error) {
        known = connection.Query("SELECT 1 FROM classes WHERE name = $1", {className});
        report.error = known.error;
    }
    if (!report.error && known.rows.empty()) {
        report.error = UnknownClass(className);
    }
    if (!report.error) {
        pupils = connection.Query(kPupils, parameters);
        report.error = pupils.error;
    }
    if (!report.error) {
        lessons = connection.Query(kLessons, parameters);
        report.error = lessons.error;
    }
    if (!report.error) {
        assignments = connection.Query(kAssignments, {className});
        report.error = assignments.error;
    }
    connection.Execute(report.error ? "ROLLBACK" : "COMMIT");
    if (report.error) {
        return report;
    }
    std::map<std::string, std::size_t> index;
    for (const auto& row : pupils.rows) {
        index[Column(row, 0)] = report.pupils.size();
        report.pupils.push_back({Column(row, 0),
                                 std::stoll(Column(row, 1)),
                                 std::stod(Column(row, 2)),
                                 std::stoll(Column(row, 3)),
                                 {},
                                 {}});
    }
    for (const auto& row : lessons.rows) {
        report.pupils[index.at(Column(row, 0))].lessons.push_back(
            {Column(row, 1), std::stod(Column(row, 2)), std::stod(Column(row, 3)),
             Column(row, 4) == "t"});
    }
    for (const auto& row : assignments.rows) {
        report.pupils[index.at(Column(row, 0))].assignments.push_back(
            {Column(row, 1), Column(row, 2), Column(row, 3) == "t"});
    }
    return report;
}
