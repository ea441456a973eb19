#include "engine/drill/drill_word.h"

std::string_view DrillKeys(const DrillWord& word, DrillMode mode) {
    return mode == DrillMode::Kana ? std::string_view(word.kanaKeys)
                                   : std::string_view(word.romaji);
}
