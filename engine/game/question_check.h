// The check of a whole question file: every pair that would trouble a game or its player,
// found from the lines as loaded, for the window that lists them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/judging_options.h"
#include "engine/base/text_encoding.h"

// The characters of a line that the game draws; a longer line is never seen past them.
inline constexpr std::size_t kShownLineChars = 256;

enum class ProblemKind {
    EmptyQuestion,     // line: the question line
    EmptyAnswer,       // line: the answer line
    UntypeableAnswer,  // line: the answer line; offset: its first byte no key types
    DuplicatePair,     // line: the question line; other: the question line of its first copy
    UnpairedLastLine,  // line: the last line, which has no answer line
    BeyondGameLines,   // line: the first line a game never reads; other: how many such lines
    NoKanaLine,        // line: the answer line, which has no kana line for a kana game
};

struct QuestionProblem {
    ProblemKind kind;
    std::size_t line;  // counted from 1, as an editor shows it
    std::size_t other = 0;
    std::size_t offset = 0;
    bool operator==(const QuestionProblem&) const = default;
};

// In line order, with the lines past a game's reach given once, at the end. Every pair is
// checked, those past that reach too, since the lines may be moved up later. For games of kana
// input the pairs a game would ask are read as kana too: a file of romaji drills would list
// every pair otherwise.
std::vector<QuestionProblem> CheckQuestionLines(const std::vector<std::string>& lines,
                                                JudgingMode mode = JudgingMode::Strict);

// The lines of the pairs a game asks, each no longer than the game shows it: all a reading of
// them needs, in a copy another thread may read. An answer that holds a byte no key types past
// what is shown is given as empty, as its pair is never asked either.
std::vector<std::string> ShownGameLines(const std::vector<std::string>& lines,
                                        TextEncoding encoding);
