#include "tools/class/report_table.h"

#include <cstdio>
#include <vector>

#include "engine/history/games_csv.h"
#include "tools/class/display_width.h"

namespace {

using Row = std::vector<std::string>;

const Row kHeader = {"生徒",       "ゲーム数", "練習（分）",   "合格レッスン数",   "課題済み",
                     "課題未完了", "レッスン", "最高打鍵／分", "最高正確さ（％）", "合格"};
constexpr std::size_t kPupilColumns = 6;

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Joined(const PupilReport& pupil, bool done) {
    std::string names;
    for (const AssignmentState& assignment : pupil.assignments) {
        if (assignment.done == done) {
            if (!names.empty()) {
                names += ' ';
            }
            names += assignment.lesson;
            if (!done && !assignment.due.empty()) {
                names += "（" + assignment.due + "まで）";
            }
        }
    }
    return names;
}

// Each pupil's rows, the pupil's own figures on every one of them.
std::vector<Row> Rows(const ClassReport& report) {
    std::vector<Row> rows;
    for (const PupilReport& pupil : report.pupils) {
        const Row figures = {pupil.pupil,          std::to_string(pupil.games),
                             Fixed(pupil.minutes), std::to_string(pupil.lessonsPassed),
                             Joined(pupil, true),  Joined(pupil, false)};
        if (pupil.lessons.empty()) {
            rows.push_back(figures);
            rows.back().resize(kHeader.size());
        }
        for (const LessonBest& lesson : pupil.lessons) {
            Row row = figures;
            row.insert(row.end(), {lesson.lesson, Fixed(lesson.kpm), Fixed(lesson.accuracy),
                                   lesson.passed ? "合格" : ""});
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace

std::string ReportTable(const ClassReport& report) {
    std::vector<Row> rows = Rows(report);
    // A pupil's own figures once, on its first row, so that the eye finds each pupil.
    for (std::size_t i = rows.size(); i-- > 1;) {
        if (rows[i][0] == rows[i - 1][0]) {
            for (std::size_t column = 0; column < kPupilColumns; ++column) {
                rows[i][column].clear();
            }
        }
    }
    rows.insert(rows.begin(), kHeader);
    std::vector<std::size_t> widths(kHeader.size(), 0);
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], DisplayWidth(row[column]));
        }
    }
    std::string text;
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            line += row[column];
            line.append(widths[column] - DisplayWidth(row[column]) + 2, ' ');
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        text += line + "\n";
    }
    return text;
}

std::string ReportCsv(const ClassReport& report) {
    std::string text = "\xEF\xBB\xBF";
    std::vector<Row> rows = Rows(report);
    rows.insert(rows.begin(), kHeader);
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) {
                text += ',';
            }
            text += CsvField(row[column]);
        }
        text += "\r\n";
    }
    return text;
}
