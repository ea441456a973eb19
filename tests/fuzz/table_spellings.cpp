#include "tests/fuzz/table_spellings.h"

#include <string_view>

#include "engine/romaji/kana_spellings.h"

void AppendTableSpellings(std::vector<std::string>& tokens) {
    for (const KanaSpellings& row : KanaSpellingTable()) {
        std::string_view list = row.spellings;
        while (!list.empty()) {
            const std::size_t space = list.find(' ');
            tokens.emplace_back(list.substr(0, space));
            list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
        }
    }
}
