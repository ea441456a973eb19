// The characters of a question line as it is written, which the exam counts: a kanji, a kana
// and a punctuation mark are one each, whatever their bytes or their reading's keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/text_encoding.h"

std::int32_t WrittenCharacters(std::string_view line, TextEncoding encoding);

// The characters of a question whose answer was typed only in part: the same share of them as
// of its spelling, cut to whole characters, so that a half-typed line never counts as done.
std::int32_t TypedShare(std::int32_t characters, std::size_t typed, std::size_t spelling);
