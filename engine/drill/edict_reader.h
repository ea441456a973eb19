// The common words of EDICT, the Japanese-English dictionary file: a line `KANJI [KANA] /gloss/`
// or `KANA /gloss/` each, in EUC-JP, the common ones marked by a gloss field (P).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct EdictEntry {
    // UTF-8, the headword as written; the reading itself for a word written in kana.
    std::string written;
    // UTF-8 kana as the dictionary writes it, katakana included.
    std::string reading;
};

struct EdictCommonWords {
    std::vector<EdictEntry> entries;
    // Common entries left out for a character that does not decode.
    std::size_t undecodable = 0;
};

// The entries marked (P), in the file's order. Lines of another shape are passed over.
EdictCommonWords ReadEdictCommonWords(std::string_view bytes);
