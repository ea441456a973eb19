// Joins EDICT's common words to the IPA dictionary's rows, which tell each word's part of speech,
// and makes the drill words of those that a drill asks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/drill/drill_word.h"
#include "engine/drill/edict_reader.h"
#include "engine/drill/kanjidic_reader.h"

class CWordListBuilder {
  public:
    // Entries of the same written form and reading count once.
    explicit CWordListBuilder(const std::vector<EdictEntry>& common);

    // Marks the common words that a row of a drill's part of speech has, by written form and
    // reading. Returns the rows left out for a character that does not decode.
    std::size_t AddDictionaryRows(std::string_view csvBytes);

    // The marked words with readings of 2 to 8 kana, written in kana and kanji only, whose
    // romaji and kana keys type their reading, in EDICT's order. A word with a kanji that has no
    // school grade is left out; without grades (nullptr) every kanji counts as grade 8.
    std::vector<DrillWord> Words(const KanjiGrades* grades) const;

  private:
    struct CCandidate {
        std::string written;
        // UTF-8 hiragana.
        std::string reading;
        bool marked = false;
    };
    std::vector<CCandidate> m_candidates;
    // Candidates by written form, as the rows are looked up.
    std::unordered_map<std::string, std::vector<std::size_t>> m_byWritten;
};
