#include "engine/romaji/kana_table.h"

#include "engine/romaji/kana_spellings.h"

namespace {

std::vector<std::string_view> SplitSpellings(std::string_view list) {
    std::vector<std::string_view> spellings;
    while (!list.empty()) {
        const std::size_t space = list.find(' ');
        spellings.push_back(list.substr(0, space));
        list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
    }
    return spellings;
}

}  // namespace

const CKanaTable& CKanaTable::Instance() {
    static const CKanaTable table;
    return table;
}

CKanaTable::CKanaTable() {
    for (const KanaSpellings& row : KanaSpellingTable()) {
        m_rows.push_back({row.kana, SplitSpellings(row.spellings)});
    }
    // Filled only once the rows no longer move, since the index points into them.
    for (const Row& row : m_rows) {
        m_rowsByFirstKana[row.kana.front()].push_back(&row);
        for (std::string_view spelling : row.spellings) {
            m_kanaOfSpelling.emplace(spelling, row.kana);
        }
    }
}

std::u32string_view CKanaTable::KanaOf(std::string_view spelling) const {
    const auto found = m_kanaOfSpelling.find(spelling);
    return found == m_kanaOfSpelling.end() ? std::u32string_view() : found->second;
}

const std::vector<const CKanaTable::Row*>& CKanaTable::RowsStartingWith(char32_t kana) const {
    static const std::vector<const Row*> none;
    const auto found = m_rowsByFirstKana.find(kana);
    return found == m_rowsByFirstKana.end() ? none : found->second;
}
