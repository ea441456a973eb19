// Our own readings for words the IPA dictionary reads otherwise than a typist of ordinary text
// would: counted people, the first of a month, the day after tomorrow, seven o'clock.
#pragma once

#include <string_view>
#include <vector>

#include "engine/reading/morpheme.h"

// Replaces the readings of the words of text that the table corrects, joining the words that
// a correction spans into one.
void CorrectReadings(std::string_view text, std::vector<Morpheme>& words);
