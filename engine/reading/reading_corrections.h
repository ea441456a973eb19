// Our own readings for words the IPA dictionary parts or reads otherwise than a typist of
// ordinary text would: the day after tomorrow, the washing, a shower for a while.
#pragma once

#include <string_view>
#include <vector>

#include "engine/reading/morpheme.h"

// Replaces the words of text that spell a word of the table, however the dictionary parts it,
// with the table's words and readings.
void CorrectReadings(std::string_view text, std::vector<Morpheme>& words);
