// The file check's readings: every pair a game asks whose answer does not spell its question's
// reading, with both readings, for the check window's list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/reading/reading_match.h"

struct ReadingMismatch {
    std::size_t line;  // the question line, counted from 1
    ReadingComparison comparison;
};

// In line order, over the pairs within a game's reach whose lines are not empty and whose
// answer can be typed (the others are never asked) and whose question holds kana or kanji;
// nothing when MeCab cannot be opened.
std::optional<std::vector<ReadingMismatch>> CheckReadings(CReadingGenerator& generator,
                                                          const std::vector<std::string>& lines,
                                                          TextEncoding encoding);
