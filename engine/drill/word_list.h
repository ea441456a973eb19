// The drills' word list, made on the player's machine from the dictionaries the system installs
// and kept in the player's cache folder, so that only the first drill after a change waits for
// it. Loading may run on any thread: it keeps no state between calls.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/drill/drill_word.h"

// What a drill says when EDICT, the source of the common words, is not installed.
inline constexpr std::string_view kDrillDictionaryMissing =
    "ドリルの単語辞書 (edict) が見つかりません。";

struct WordListSources {
    std::filesystem::path edict = "/usr/share/edict/edict";
    // The folder of the IPA dictionary's source CSVs, every *.csv in it.
    std::filesystem::path ipadicFolder = "/usr/share/mecab/dic/ipadic";
    std::filesystem::path kanjidic = "/usr/share/edict/kanjidic";
};

enum class WordListProblem {
    None,
    // No words: EDICT cannot be read.
    EdictMissing,
    // No words: without the parts of speech the list would hold names, expressions and
    // suffixes, which a drill must not ask.
    IpadicMissing,
    // The words are there, every one with kanji of grade 8, none left out for its grade.
    KanjidicMissing,
};

struct WordListLoad {
    std::vector<DrillWord> words;
    bool fromCache = false;
    WordListProblem problem = WordListProblem::None;
    // Dictionary lines left out for a character that does not decode.
    std::size_t undecodable = 0;
};

// Reads the list from the cache folder when the sources are those it was made from, or else
// makes it and replaces the cache (no cache with an empty folder). progress gets the fraction
// done, a few dozen times at most, on the calling thread.
WordListLoad LoadWordList(const WordListSources& sources, const std::filesystem::path& cacheFolder,
                          const std::function<void(double)>& progress = {});

// $XDG_CACHE_HOME/wendrake, or ~/.cache/wendrake when that is unset, empty or not absolute;
// empty when neither gives a folder. environment is getenv or a test's stand-in.
std::filesystem::path DrillCacheFolder(const std::function<const char*(const char*)>& environment);
