// The school grades of kanjidic, the kanji dictionary file: a line per kanji in EUC-JP, the kanji
// first, its school grade in a field G1 to G6, or G8 for the other common-use (常用) kanji.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

using KanjiGrades = std::unordered_map<char32_t, std::int8_t>;

// The kanji with a school grade. Grades 9 and 10, the kanji for names, are not taught at school
// and are left out like kanji without a grade.
KanjiGrades ReadKanjiGrades(std::string_view bytes);
