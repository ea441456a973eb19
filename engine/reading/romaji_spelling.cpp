#include "engine/reading/romaji_spelling.h"

#include "engine/romaji/kana_table.h"
#include "engine/romaji/romaji_reader.h"

namespace {

constexpr char32_t kFirstKatakana = U'ァ';
constexpr char32_t kLastKatakana = U'ヶ';
constexpr char32_t kKatakanaOffset = U'ァ' - U'ぁ';

// The row that spells the most kana at the front of rest; nullptr when none begins with it.
const CKanaTable::Row* LongestRow(std::u32string_view rest) {
    const CKanaTable::Row* best = nullptr;
    for (const CKanaTable::Row* row : CKanaTable::Instance().RowsStartingWith(rest.front())) {
        if (rest.starts_with(row->kana) &&
            (best == nullptr || row->kana.size() > best->kana.size())) {
            best = row;
        }
    }
    return best;
}

// The first spelling of the row at the front of rest, with in used how many characters it
// spells; nothing for a character of no row.
std::string_view SpellingAt(std::u32string_view rest, std::size_t& used) {
    const CKanaTable::Row* row = LongestRow(rest);
    if (row == nullptr) {
        used = 1;
        return {};
    }
    used = row->kana.size();
    return row->spellings.front();
}

}  // namespace

char32_t ToHiragana(char32_t c) {
    return c >= kFirstKatakana && c <= kLastKatakana ? c - kKatakanaOffset : c;
}

std::string SpellWord(std::u32string_view word) {
    std::string romaji;
    std::size_t at = 0;
    while (at < word.size()) {
        const char32_t c = word[at];
        if (c < 0x80) {
            romaji.push_back(static_cast<char>(c));
            ++at;
            continue;
        }
        std::size_t used = 0;
        const std::string_view spelling = SpellingAt(word.substr(at), used);
        at += used;
        if (c == kSokuon || c == kMoraicNasal) {
            std::size_t nextUsed = 0;
            const std::string_view next = at < word.size() && word[at] >= 0x80
                                              ? SpellingAt(word.substr(at), nextUsed)
                                              : std::string_view();
            const char first = next.empty() ? 0 : next.front();
            if (c == kMoraicNasal) {
                romaji += SingleNSpellsNasal(first) ? "n" : "nn";
            } else {
                romaji += IsDoublingConsonant(first) ? std::string(1, first) : "xtsu";
            }
            continue;
        }
        romaji += spelling;
    }
    return romaji;
}
