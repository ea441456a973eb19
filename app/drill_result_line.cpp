#include "app/drill_result_line.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/drill/mode_keys.h"

namespace {

std::string KeyName(char key, DrillMode mode) {
    return KeysText(std::string_view(&key, 1), mode);
}

std::string Format(const char* format, double figure) {
    char text[32];
    std::snprintf(text, sizeof text, format, figure);
    return text;
}

}  // namespace

std::string DrillResultLine(const DrillStanding& standing, DrillMode mode) {
    std::string line = "練習中のキー:";
    for (const char key : standing.joined) {
        line += ' ' + KeyName(key, mode);
    }
    if (standing.joinedNow != 0) {
        line += " (新しいキー: " + KeyName(standing.joinedNow, mode) + ")";
    }
    line += "、重点キー: " + KeyName(standing.focus, mode) + " (";
    // A key that has just joined has no time yet.
    if (standing.focusStanding.timed) {
        line += "平均 " + Format("%.0f", std::round(standing.focusStanding.ms)) + " ms、ミス " +
                Format("%.1f", standing.focusStanding.missRate) + " %、";
    }
    // A whole target without its decimals (3), a finer one with them (2.5).
    line += "目安 " + Format("%.0f", std::round(standing.targetMs)) + " ms・" +
            Format("%g", standing.targetMissRate) + " %)";
    return line;
}
