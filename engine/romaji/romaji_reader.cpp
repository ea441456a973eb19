#include "engine/romaji/romaji_reader.h"

#include <algorithm>

#include "engine/romaji/kana_table.h"
#include "engine/text_encoding.h"

namespace {

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '\'';
}

bool IsLowerCaseWord(std::string_view word) {
    return std::none_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool IsSmallKanaSpelling(std::string_view spelling) {
    return spelling.front() == 'x' || spelling.front() == 'l';
}

// The sokuon spelled by the consonant at the front of rest, if it is one.
bool StartsWithDoubling(std::string_view rest) {
    if (rest.size() < 2) {
        return false;
    }
    if (IsDoublingConsonant(rest[0]) && rest[1] == rest[0]) {
        return true;
    }
    return rest.substr(0, 3) == "tch";
}

}  // namespace

bool IsDoublingConsonant(char letter) {
    return letter >= 'a' && letter <= 'z' &&
           std::string_view("aiueonxl").find(letter) == std::string_view::npos;
}

bool SingleNSpellsNasal(char next) {
    return next == 0 || std::string_view("aiueoyn").find(next) == std::string_view::npos;
}

std::optional<std::u32string> ReadRomajiWord(std::string_view word, SmallKana small) {
    const CKanaTable& table = CKanaTable::Instance();
    std::u32string kana;
    std::size_t at = 0;
    while (at < word.size()) {
        const std::string_view rest = word.substr(at);
        if (StartsWithDoubling(rest)) {
            kana.push_back(kSokuon);
            at += 1;
            continue;
        }
        // No spelling of the table is the beginning of another, so at most one matches here.
        std::size_t length = std::min(rest.size(), CKanaTable::kLongestSpelling);
        for (; length > 0; --length) {
            const std::string_view spelling = rest.substr(0, length);
            const std::u32string_view found = table.KanaOf(spelling);
            if (found.empty() || (small == SmallKana::Refused && IsSmallKanaSpelling(spelling))) {
                continue;
            }
            kana += found;
            break;
        }
        if (length == 0) {
            // The single n is no row of the table: whether it spells the nasal depends on what
            // follows it.
            if (rest[0] == 'n' && SingleNSpellsNasal(rest.size() > 1 ? rest[1] : 0)) {
                kana.push_back(kMoraicNasal);
                at += 1;
                continue;
            }
            return std::nullopt;
        }
        at += length;
    }
    return kana;
}

std::vector<AnswerPiece> ReadAnswerLine(std::string_view answer) {
    const std::string_view line = answer.substr(0, answer.find('\0'));
    std::vector<AnswerPiece> pieces;
    std::size_t textBegin = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        if (!IsWordCharacter(line[at])) {
            // The second byte of a two-byte character can be a letter, which must not start
            // a word.
            const bool pair = IsCp932LeadByte(static_cast<unsigned char>(line[at]));
            at += pair && at + 1 < line.size() ? 2 : 1;
            continue;
        }
        std::size_t end = at;
        while (end < line.size() && IsWordCharacter(line[end])) {
            ++end;
        }
        const std::string_view word = line.substr(at, end - at);
        std::optional<std::u32string> kana;
        if (IsLowerCaseWord(word)) {
            kana = ReadRomajiWord(word, SmallKana::Refused);
        }
        if (kana && !kana->empty()) {
            if (textBegin < at) {
                pieces.push_back({line.substr(textBegin, at - textBegin), {}});
            }
            pieces.push_back({word, std::move(*kana)});
            textBegin = end;
        }
        at = end;
    }
    if (textBegin < line.size()) {
        pieces.push_back({line.substr(textBegin), {}});
    }
    return pieces;
}
