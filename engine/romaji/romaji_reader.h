// Reads romaji the way an input method turns it into kana, and cuts an answer line into the
// words that can be judged as kana and the text between them, which is judged byte by byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text_encoding.h"

inline constexpr char32_t kSokuon = U'っ';
inline constexpr char32_t kMoraicNasal = U'ん';

// Whether the letter, doubled, spells the sokuon before a kana whose spelling begins with it.
// n is left out because nn spells the moraic nasal, x and l because they begin small kana.
bool IsDoublingConsonant(char letter);

// Whether a single n spells the moraic nasal when the next spelling begins with next; 0 stands
// for the end of the word.
bool SingleNSpellsNasal(char next);

enum class SmallKana { Refused, Accepted };

// One step of the reading: a spelling of the table, the consonant doubled for the sokuon, or the
// single n of the moraic nasal.
struct RomajiUnit {
    enum class Kind { Spelling, Doubling, SingleN };
    Kind kind = Kind::Spelling;
    std::size_t length = 0;
    // One kana, or two for a spelling such as kya.
    std::u32string_view kana;
};

// The unit the rest of a word begins with, or nothing when it spells no kana there. What a
// unit is depends on at most the next kLongestSpelling letters.
std::optional<RomajiUnit> ReadRomajiUnit(std::string_view rest, SmallKana small);

// The kana of a word of romaji, or nothing when some of it spells no kana. Small kana spelled
// with x or l are read only when accepted.
std::optional<std::u32string> ReadRomajiWord(std::string_view word, SmallKana small);

struct AnswerPiece {
    // The bytes of the answer line this piece covers.
    std::string_view text;
    // The word's kana; empty for text that is judged byte by byte.
    std::u32string kana;
};

constexpr bool IsRomajiWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '\'';
}

// Calls onWord(begin, end) for each word of the line, a run of letters, hyphens and
// apostrophes, in order. The second byte of a two-byte character can be a letter, which must
// not start a word.
template <typename OnWord>
void ForEachWord(std::string_view line, OnWord&& onWord) {
    std::size_t at = 0;
    while (at < line.size()) {
        if (!IsRomajiWordCharacter(line[at])) {
            const bool pair = IsCp932LeadByte(static_cast<unsigned char>(line[at]));
            at += pair && at + 1 < line.size() ? 2 : 1;
            continue;
        }
        std::size_t end = at;
        while (end < line.size() && IsRomajiWordCharacter(line[end])) {
            ++end;
        }
        onWord(at, end);
        at = end;
    }
}

// Upper-case letters keep a word as it is written: a name, or English.
bool IsLowerCaseWord(std::string_view word);

// The answer line up to its first NUL, as the strict judging sees it: words of lower-case
// romaji that read completely as kana, and everything else in pieces of its own. The pieces
// cover the line in order; text pieces never follow each other. The kana line reads small kana
// spelled with x or l, which generated answers use (maxa, axtsu); the other readers keep such a
// word as it is written.
std::vector<AnswerPiece> ReadAnswerLine(std::string_view answer,
                                        SmallKana small = SmallKana::Refused);
