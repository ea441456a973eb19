#include "engine/timed/exam_grade.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

struct GradeRow {
    std::string_view name;
    std::int32_t line;
    std::int32_t deduction;
};

// From the top: the first row whose line a game reaches is its grade.
constexpr std::array<GradeRow, 7> kGrades = {{
    {"初段", 800, 5},
    {"1級", 700, 5},
    {"準1級", 600, 5},
    {"2級", 500, 3},
    {"準2級", 400, 3},
    {"3級", 300, 1},
    {"4級", 200, 1},
}};

std::int32_t Net(std::int32_t characters, std::int32_t misses, std::int32_t deduction) {
    const std::int64_t net =
        std::int64_t{characters} - std::int64_t{misses} * std::int64_t{deduction};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(net, 0, characters));
}

}  // namespace

ExamGrade GradeExam(std::int32_t characters, std::int32_t misses) {
    for (const GradeRow& row : kGrades) {
        const std::int32_t net = Net(characters, misses, row.deduction);
        if (net >= row.line) {
            return {std::string(row.name), row.deduction, net};
        }
    }
    const std::int32_t lowest = kGrades.back().deduction;
    return {kNoExamGrade, lowest, Net(characters, misses, lowest)};
}

std::string ExamGradeLine(std::int32_t characters, std::int32_t misses) {
    const ExamGrade reached = GradeExam(characters, misses);
    // The grade above is the row before the one reached; above 級外 it is the lowest grade.
    std::size_t above = kGrades.size();
    for (std::size_t row = 0; row < kGrades.size(); ++row) {
        if (kGrades[row].name == reached.grade) {
            above = row;
        }
    }
    const bool graded = above < kGrades.size();
    std::string line = reached.grade + (graded ? " 相当 (純字数 " : " (純字数 ");
    line += std::to_string(reached.net);
    if (above > 0) {
        const GradeRow& next = kGrades[above - 1];
        line += "、";
        line += next.name;
        line += "まで あと ";
        line += std::to_string(next.line - Net(characters, misses, next.deduction));
        line += " 字";
    }
    line += ")";
    return line;
}
