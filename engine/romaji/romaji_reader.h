// Reads romaji the way an input method turns it into kana, and cuts an answer line into the
// words that can be judged as kana and the text between them, which is judged byte by byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char32_t kSokuon = U'っ';
inline constexpr char32_t kMoraicNasal = U'ん';

// Whether the letter, doubled, spells the sokuon before a kana whose spelling begins with it.
// n is left out because nn spells the moraic nasal, x and l because they begin small kana.
bool IsDoublingConsonant(char letter);

// Whether a single n spells the moraic nasal when the next spelling begins with next; 0 stands
// for the end of the word.
bool SingleNSpellsNasal(char next);

enum class SmallKana { Refused, Accepted };

// The kana of a word of romaji, or nothing when some of it spells no kana. Small kana spelled
// with x or l are read only when accepted: the question file's words never use them.
std::optional<std::u32string> ReadRomajiWord(std::string_view word, SmallKana small);

struct AnswerPiece {
    // The bytes of the answer line this piece covers.
    std::string_view text;
    // The word's kana; empty for text that is judged byte by byte.
    std::u32string kana;
};

// The answer line up to its first NUL, as the strict judging sees it: words of lower-case
// romaji that read completely as kana, and everything else in pieces of its own. The pieces
// cover the line in order; text pieces never follow each other.
std::vector<AnswerPiece> ReadAnswerLine(std::string_view answer);
