// Parts UTF-8 text into the IPA dictionary's words with MeCab. The library and the dictionary
// are opened by the first analysis, never before; one tagger serves one thread.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reading/morpheme.h"

struct mecab_model_t;
struct mecab_t;
struct mecab_lattice_t;
struct MecabLibrary;

// Debian's libmecab2.
inline constexpr const char* kMecabLibrary = "libmecab.so.2";

// Debian's IPA dictionary in UTF-8. The system's default dictionary is never used: another one
// installed becomes the default silently, and its entries have other fields.
inline constexpr const char* kIpadicFolder = "/var/lib/mecab/dic/ipadic-utf8";

enum class TaggerState { Unopened, Ready, NoLibrary, NoDictionary };

// One way of parting a text into words, with what MeCab's model makes it cost: the lower, the
// likelier.
struct MecabParse {
    std::vector<Morpheme> words;
    long cost = 0;
};

class CMecabTagger {
  public:
    explicit CMecabTagger(std::filesystem::path dictionary = kIpadicFolder,
                          std::string library = kMecabLibrary);
    ~CMecabTagger();
    // The MeCab handles belong to this tagger alone.
    CMecabTagger(const CMecabTagger&) = delete;
    CMecabTagger& operator=(const CMecabTagger&) = delete;

    // Opens the library and the dictionary when not yet tried; Ready when both opened.
    TaggerState Open();

    // The likeliest ways of parting the text, spaces and all, the best first: those that cost
    // at most margin more than the best, and at most limit of them. Nothing when MeCab cannot
    // be opened.
    std::optional<std::vector<MecabParse>> Analyse(std::string_view utf8, long margin,
                                                   std::size_t limit);

  private:
    std::filesystem::path m_dictionary;
    std::string m_libraryFile;
    TaggerState m_state = TaggerState::Unopened;
    // A copy of the functions, which stays valid past the end of the record of what was opened.
    std::unique_ptr<const MecabLibrary> m_library;
    mecab_model_t* m_model = nullptr;
    mecab_t* m_tagger = nullptr;
    mecab_lattice_t* m_lattice = nullptr;
};
