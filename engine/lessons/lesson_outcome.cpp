#include "engine/lessons/lesson_outcome.h"

#include <cmath>
#include <cstdio>

namespace {

// A whole target without its decimals (95), a finer one with them (97.5).
std::string TargetText(double target) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", target);
    return text;
}

}  // namespace

std::string LessonResultLine(const LessonOutcome& outcome) {
    if (outcome.passed) {
        if (!outcome.next) {
            return "合格です。すべてのレッスンに合格しました。";
        }
        return "合格です。次のレッスン: " + *outcome.next;
    }
    // Cut, not rounded, so that a figure just short of its target never shows as reaching it.
    char figures[64];
    std::snprintf(figures, sizeof figures, " (今回 %.1f %%、%.0f)",
                  std::floor(outcome.accuracy * 10.0) / 10.0, std::floor(outcome.kpm));
    return "合格の目安: 正確さ " + TargetText(outcome.accuracyTarget) + " % 以上、打鍵/分 " +
           TargetText(outcome.kpmTarget) + " 以上" + figures;
}
