#include "engine/timed/timed_score.h"

#include "engine/timed/exam_grade.h"
#include "engine/timed/kpm_score.h"

TimedResult ScoreTimedGame(std::int32_t timeLimit, TimedScoring scoring, std::int32_t hits,
                           std::int32_t misses, std::int32_t characters) {
    TimedResult result;
    result.timeLimit = timeLimit;
    result.scoring = scoring;
    if (scoring == TimedScoring::Exam) {
        const ExamGrade grade = GradeExam(characters, misses);
        result.score = grade.net;
        result.characters = characters;
        result.deduction = grade.deduction;
        result.grade = grade.grade;
    } else if (scoring == TimedScoring::Kpm) {
        result.score = KpmScore(hits, misses, timeLimit);
    }
    return result;
}
