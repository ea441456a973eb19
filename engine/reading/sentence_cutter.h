// Cuts a pasted text into questions: at 。！？ and line ends, and a sentence too wide for the
// game's question line again at 、 or between words.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The sentences of UTF-8 text in order, each with its 。！？ and the closing brackets after
// them, without the spaces around it; empty lines give none.
std::vector<std::string> CutSentences(std::string_view text);

// The sentence in pieces that fit, each cut after the last 、 that lets it fit or else at the
// last word start that does. A single word too wide for the line is a piece of its own.
std::vector<std::string> CutToFit(std::string_view sentence,
                                  const std::vector<std::size_t>& wordStarts,
                                  const std::function<bool(std::string_view)>& fits);
