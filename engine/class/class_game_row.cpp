#include "engine/class/class_game_row.h"

#include <string_view>

#include "engine/history/class_game_id.h"

namespace {

bool IsUtcSecond(std::string_view text) {
    constexpr std::string_view kShape = "9999-99-99T99:99:99Z";
    if (text.size() != kShape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool ok = kShape[i] == '9' ? text[i] >= '0' && text[i] <= '9' : text[i] == kShape[i];
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsSendable(const ClassGameRow& row) {
    return IsUuid(row.gameId) && IsUtcSecond(row.startedAt) && !row.mode.empty();
}
