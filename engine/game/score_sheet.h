// The figures of one finished game, and the pure function that computes them.
#pragma once

#include <cstdint>

#include "engine/base/grade_letter.h"

struct ScoreSheet {
    std::int32_t nQuestions = 0;
    std::int32_t nBaseScore = 0;
    std::int32_t nTyped = 0;
    std::int32_t nMiss = 0;
    float fAccuracy = 0.0f;
    bool bBonus = false;
    std::int32_t nAccuracyScore = 0;
    float fTime = 0.0f;
    std::int32_t nSpeedScore = 0;
    std::int32_t nTotal = 0;
    bool bRanked = false;
    float fLimitA = 0.0f;
    float fLimitB = 0.0f;
    // 5 = A down to 1 = E; only meaningful for a ranked game.
    std::int32_t nGrade = 0;
};

// Questions of a ranked game: only such games get a grade and enter the ranking.
inline constexpr std::int32_t kRankedQuestions = 20;

ScoreSheet ComputeScoreSheet(float time, std::int32_t misses, std::int32_t hits,
                             std::int32_t questions);
