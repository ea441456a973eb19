#include "engine/romaji/romaji_reader.h"

#include <algorithm>
#include <cstdint>

#include "engine/romaji/kana_table.h"

namespace {

bool IsSmallKanaSpelling(std::string_view spelling) {
    return spelling.front() == 'x' || spelling.front() == 'l';
}

// The sokuon spelled by the consonant at the front of rest, if it is one.
bool StartsWithDoubling(std::string_view rest) {
    if (rest.size() < 2) {
        return false;
    }
    if (rest[1] == rest[0] && IsDoublingConsonant(rest[0])) {
        return true;
    }
    return rest.substr(0, 3) == "tch";
}

// Whether a lower-case letter is one of the letters, as a set of bits for speed: a reading of a
// long line asks for every letter.
constexpr std::uint32_t LetterSet(std::string_view letters) {
    std::uint32_t set = 0;
    for (const char c : letters) {
        set |= std::uint32_t{1} << (c - 'a');
    }
    return set;
}

bool IsLetterOf(char c, std::uint32_t set) {
    return c >= 'a' && c <= 'z' && ((set >> (c - 'a')) & 1) != 0;
}

}  // namespace

// Every letter is looked at, without a stop at the first capital, so that the compiler can
// look at many at once: a word can be as long as the line.
bool IsLowerCaseWord(std::string_view word) {
    bool upper = false;
    for (const char c : word) {
        upper |= c >= 'A' && c <= 'Z';
    }
    return !upper;
}

bool IsDoublingConsonant(char letter) {
    return letter >= 'a' && letter <= 'z' && !IsLetterOf(letter, LetterSet("aiueonxl"));
}

bool SingleNSpellsNasal(char next) {
    return !IsLetterOf(next, LetterSet("aiueoyn"));
}

std::optional<RomajiUnit> ReadRomajiUnit(std::string_view rest, SmallKana small) {
    static constexpr char32_t kSokuonKana[] = {kSokuon};
    static constexpr char32_t kNasalKana[] = {kMoraicNasal};
    if (StartsWithDoubling(rest)) {
        return RomajiUnit{RomajiUnit::Kind::Doubling, 1, {kSokuonKana, 1}};
    }
    const CKanaTable::Found found = CKanaTable::Instance().SpellingAt(rest);
    if (found.length > 0 && (small == SmallKana::Accepted || !IsSmallKanaSpelling(rest))) {
        return RomajiUnit{RomajiUnit::Kind::Spelling, found.length, found.kana};
    }
    // The single n is no row of the table: whether it spells the nasal depends on what follows
    // it.
    if (!rest.empty() && rest[0] == 'n' && SingleNSpellsNasal(rest.size() > 1 ? rest[1] : 0)) {
        return RomajiUnit{RomajiUnit::Kind::SingleN, 1, {kNasalKana, 1}};
    }
    return std::nullopt;
}

std::optional<std::u32string> ReadRomajiWord(std::string_view word, SmallKana small) {
    std::u32string kana;
    for (std::size_t at = 0; at < word.size();) {
        const std::optional<RomajiUnit> unit = ReadRomajiUnit(word.substr(at), small);
        if (!unit) {
            return std::nullopt;
        }
        kana += unit->kana;
        at += unit->length;
    }
    return kana;
}

std::vector<AnswerPiece> ReadAnswerLine(std::string_view answer, SmallKana small) {
    const std::string_view line = answer.substr(0, answer.find('\0'));
    std::vector<AnswerPiece> pieces;
    std::size_t textBegin = 0;
    ForEachWord(line, [&](std::size_t at, std::size_t end) {
        const std::string_view word = line.substr(at, end - at);
        std::optional<std::u32string> kana;
        if (IsLowerCaseWord(word)) {
            kana = ReadRomajiWord(word, small);
        }
        if (kana && !kana->empty()) {
            if (textBegin < at) {
                pieces.push_back({line.substr(textBegin, at - textBegin), {}});
            }
            pieces.push_back({word, std::move(*kana)});
            textBegin = end;
        }
    });
    if (textBegin < line.size()) {
        pieces.push_back({line.substr(textBegin), {}});
    }
    return pieces;
}
