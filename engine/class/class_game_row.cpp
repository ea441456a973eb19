#include "engine/class/class_game_row.h"

#include <string_view>

namespace {

bool Matches(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        const bool digit = c >= '0' && c <= '9';
        const bool ok = pattern[i] == 'x' ? hex : pattern[i] == '9' ? digit : c == pattern[i];
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsSendable(const ClassGameRow& row) {
    return Matches(row.gameId, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx") &&
           Matches(row.startedAt, "9999-99-99T99:99:99Z") && !row.mode.empty();
}
