// Numbers read as they are spoken, with the counter after them: the dictionary reads each
// kanji of 三百 and the 本 of 一本 alone (さんひゃく, いちほん).
#pragma once

#include <string_view>
#include <vector>

#include "engine/reading/morpheme.h"

// Gives the numbers in kanji among the words of text their spoken reading, each joined with
// the counter after it into one word, and the counters after digits their sound.
void ReadNumbers(std::string_view text, std::vector<Morpheme>& words);
