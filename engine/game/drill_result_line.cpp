#include "engine/game/drill_result_line.h"

#include <cmath>
#include <cstdio>

#include "engine/base/text_encoding.h"
#include "engine/kana/kana_keys.h"

namespace {

std::string KeyName(char key, DrillMode mode) {
    if (mode == DrillMode::Romaji) {
        return std::string(1, key);
    }
    std::string name;
    AppendUtf8(name, KanaOfKeystroke(key));
    return name;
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
    if (standing.newKey != 0) {
        line += " (新しいキー: " + KeyName(standing.newKey, mode) + ")";
    }
    line += "、重点キー: " + KeyName(standing.focus, mode) + " (";
    if (standing.focusTimed) {
        line += "平均 " + Format("%.0f", std::round(standing.focusMs)) + " ms、ミス " +
                Format("%.1f", standing.focusMissRate) + " %、";
    }
    // A whole target without its decimals (3), a finer one with them (2.5).
    line += "目安 " + Format("%.0f", std::round(standing.targetMs)) + " ms・" +
            Format("%g", standing.targetMissRate) + " %)";
    return line;
}
