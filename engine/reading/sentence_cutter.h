// Cuts a pasted text into questions: at 。！？ and line ends, and a sentence too wide for the
// game's question line again at 、 or between words.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The sentences of UTF-8 text in order, each with its 。！？ and the closing brackets after
// them, without the spaces around it; empty lines give none. A lone です。 joins the sentence
// before it, as a line end in the middle of a sentence leaves it.
std::vector<std::string> CutSentences(std::string_view text);

// Where the words of a UTF-8 text begin, in bytes from its start, as its reading parts it.
using WordStartReader = std::function<std::vector<std::size_t>(std::string_view text)>;

// The sentence in pieces that fit, given to take in order as they are cut, each without the
// spaces around it: cut after the last 、 that lets it fit or else at the last word start that
// does. A single word too wide for the line is a piece of its own, and a lone です。 joins the
// piece before it. The words are read a few thousand bytes at a time, so that a sentence of
// any length is cut in time in proportion to it; fits is asked of the whole rest too, and
// should give up on a text as soon as it is too wide. The cutting stops when take returns
// false.
void CutToFit(std::string_view sentence, const WordStartReader& readWordStarts,
              const std::function<bool(std::string_view)>& fits,
              const std::function<bool(std::string_view)>& take);

// The text with each line longer than maxBytes broken after its last sentence end within them,
// or where there is none after the last whole character within them, so that every line holds
// at most maxBytes; other lines stay as they are.
std::string BreakLongLines(std::string_view text, std::size_t maxBytes);
