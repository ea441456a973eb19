// The grades of the word-processing exams' speed part: the characters typed less a deduction per
// miss, which grows with the grade, held against each grade's pass line.
#pragma once

#include <cstdint>
#include <string>

// The name of the grade below the lowest pass line.
inline constexpr char kNoExamGrade[] = "級外";

struct ExamGrade {
    // UTF-8: 「2級」, or kNoExamGrade.
    std::string grade;
    // Characters taken off per miss at that grade.
    std::int32_t deduction = 0;
    // The characters less the misses times the deduction, never below zero.
    std::int32_t net = 0;

    bool operator==(const ExamGrade&) const = default;
};

// The highest grade whose line the net count at that grade's own deduction reaches, trying
// the grades from the top; below every line the lowest grade's deduction applies.
ExamGrade GradeExam(std::int32_t characters, std::int32_t misses);

// The results screen's line, UTF-8: the grade, its net count and the characters still short of
// the grade above at that grade's own deduction, 「2級 相当 (純字数 512、準1級まで あと 88 字)」.
std::string ExamGradeLine(std::int32_t characters, std::int32_t misses);
