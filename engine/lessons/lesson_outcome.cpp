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

// Cut to tenths, not rounded, so that a figure just short of its target never shows as reaching
// it. The accuracy is a float: 98.2 % is kept as 98.199997, which is still the tenth 98.2.
std::string AccuracyText(double accuracy) {
    double tenths = std::floor(accuracy * 10.0);
    if (static_cast<float>((tenths + 1.0) / 10.0) <= static_cast<float>(accuracy)) {
        tenths += 1.0;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
    return text;
}

std::string KpmText(double kpm) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", std::floor(kpm));
    return text;
}

struct TargetFigure {
    std::string text;
    bool reached;
};

}  // namespace

std::string LessonResultLine(const LessonOutcome& outcome) {
    if (outcome.passed) {
        if (!outcome.next) {
            return "合格です。すべてのレッスンに合格しました。";
        }
        if (outcome.nextIsCurrent) {
            return "合格です。スペース キーで次のレッスン「" + *outcome.next + "」を始めます。";
        }
        return "合格です。次のレッスン: " + *outcome.next;
    }
    const TargetFigure figures[] = {
        {"正確さ " + AccuracyText(outcome.accuracy) + " % (目安 " +
             TargetText(outcome.accuracyTarget) + " % 以上)",
         outcome.accuracy >= outcome.accuracyTarget},
        {"打鍵/分 " + KpmText(outcome.kpm) + " (目安 " + TargetText(outcome.kpmTarget) + " 以上)",
         outcome.kpm >= outcome.kpmTarget},
    };
    // The missed targets first, then the one reached, if any.
    std::string missed;
    std::string reached;
    for (const TargetFigure& figure : figures) {
        std::string& part = figure.reached ? reached : missed;
        part += (part.empty() ? "" : "、") + figure.text;
    }
    std::string line = "不合格: " + missed + "。";
    if (!reached.empty()) {
        line += reached + " は達成。";
    }
    return line;
}
