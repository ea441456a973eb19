#include "engine/game/score_sheet.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), kInt32Max));
}

// Whole seconds, truncated toward zero; a game shorter than one second divides by one, so the
// speed score is defined and never falls as the time falls.
std::int64_t WholeSeconds(float time) {
    const double seconds = static_cast<double>(time);
    if (!(seconds >= 1.0)) {
        return 1;
    }
    return seconds >= static_cast<double>(kInt32Max) ? kInt32Max
                                                     : static_cast<std::int64_t>(seconds);
}

std::int32_t Grade(float accuracy, std::int32_t speedScore) {
    struct Row {
        std::int32_t grade;
        float accuracy;
        std::int32_t speed;
    };
    static constexpr Row kRows[] = {
        {5, 98.0f, 3000}, {4, 90.0f, 2000}, {3, 80.0f, 1500}, {2, 50.0f, 750}};
    for (const Row& row : kRows) {
        if (accuracy > row.accuracy && speedScore > row.speed) {
            return row.grade;
        }
    }
    return 1;
}

}  // namespace

ScoreSheet ComputeScoreSheet(float time, std::int32_t misses, std::int32_t hits,
                             std::int32_t questions) {
    ScoreSheet sheet;
    sheet.nQuestions = questions;
    sheet.nBaseScore = Saturated(std::int64_t{questions} * 100);
    const std::int64_t typed = std::int64_t{misses} + hits;
    sheet.nMiss = misses;
    sheet.nTyped = Saturated(typed);
    // A game without a judged key has no share to speak of: 0.0, and so no bonus either.
    if (typed != 0) {
        sheet.fAccuracy =
            static_cast<float>(static_cast<double>(hits) * 100.0 / static_cast<double>(typed));
    }
    if (sheet.fAccuracy == 100.0f) {
        sheet.bBonus = true;
        sheet.nAccuracyScore = 5000;
    } else {
        const double accuracy = sheet.fAccuracy;
        sheet.nAccuracyScore = static_cast<std::int32_t>(accuracy * accuracy / 4.0);
    }
    sheet.fTime = time;
    // The square of a 32-bit count fits in 64 bits; its quotient may not fit in 32.
    const std::int64_t squared = std::int64_t{hits} * hits;
    sheet.nSpeedScore = Saturated(squared / WholeSeconds(time));
    sheet.nTotal =
        Saturated(std::int64_t{sheet.nBaseScore} + sheet.nAccuracyScore + sheet.nSpeedScore);
    sheet.bRanked = questions == kRankedQuestions;
    if (!sheet.bRanked) {
        return sheet;
    }
    sheet.fLimitA = static_cast<float>(static_cast<double>(squared) / 3000.0);
    sheet.fLimitB = static_cast<float>(static_cast<double>(squared) / 2000.0);
    sheet.nGrade = Grade(sheet.fAccuracy, sheet.nSpeedScore);
    return sheet;
}
