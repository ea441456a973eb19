// The spellings of the romaji kana table, each a token the fuzz targets build answer lines from.
#pragma once

#include <string>
#include <vector>

// Appends every spelling of every row, in the table's order, so that seeds keep their meaning.
void AppendTableSpellings(std::vector<std::string>& tokens);
