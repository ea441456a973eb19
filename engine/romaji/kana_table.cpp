/*
 * Builds the spelling indexes once, on first use, and answers every look-up from them. The
 * constructor splits each row's list, then enters each spelling in a hash map for whole spellings
 * and in a letter tree for reading the front of a text, and files the row under its first kana.
 * What the look-ups hand out are views and references, so the text of the spelling table must stay
 * in place as long as this instance.
 */
#include "engine/romaji/kana_table.h"

#include <algorithm>

#include "engine/romaji/kana_spellings.h"

namespace {

// -1 for a character that is in no spelling.
int LetterIndex(char c) {
    if (c >= 'a' && c <= 'z') {
        return c - 'a';
    }
    return c == '-' ? 26 : c == '\'' ? 27 : -1;
}

// The pieces are views into list, whose characters must outlive them. "shi si" gives "shi" and
// "si"; two spaces in a row would give an empty spelling.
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
            AddBranches(spelling, row.kana);
        }
    }
}

void CKanaTable::AddBranches(std::string_view spelling, std::u32string_view kana) {
    if (m_branches.empty()) {
        m_branches.emplace_back();
    }
    std::size_t at = 0;
    for (const char c : spelling) {
        // A character other than a-z, hyphen or apostrophe would turn -1 into a huge index here,
        // so the rows may hold no others.
        const auto letter = static_cast<std::size_t>(LetterIndex(c));
        if (m_branches[at].next[letter] == 0) {
            // The new branch's number is the vector's size before it grows. Branches link by
            // number because growing moves them.
            m_branches[at].next[letter] = static_cast<std::uint16_t>(m_branches.size());
            m_branches.emplace_back();
        }
        at = m_branches[at].next[letter];
    }
    m_branches[at].kana = kana;
}

CKanaTable::Found CKanaTable::SpellingAt(std::string_view text) const {
    std::size_t at = 0;
    const std::size_t longest = std::min(text.size(), kLongestSpelling);
    for (std::size_t length = 0; length < longest;) {
        const int letter = LetterIndex(text[length]);
        if (letter < 0 || m_branches[at].next[static_cast<std::size_t>(letter)] == 0) {
            return {};
        }
        at = m_branches[at].next[static_cast<std::size_t>(letter)];
        ++length;
        if (!m_branches[at].kana.empty()) {
            return {length, m_branches[at].kana};
        }
    }
    return {};
}

std::u32string_view CKanaTable::KanaOf(std::string_view spelling) const {
    const auto found = m_kanaOfSpelling.find(spelling);
    return found == m_kanaOfSpelling.end() ? std::u32string_view() : found->second;
}

const std::vector<const CKanaTable::Row*>& CKanaTable::RowsStartingWith(char32_t kana) const {
    // The result is a reference, so the empty answer needs storage that outlives the call.
    static const std::vector<const Row*> none;
    const auto found = m_rowsByFirstKana.find(kana);
    return found == m_rowsByFirstKana.end() ? none : found->second;
}
