// MeCab's C functions, looked up in the library when a reading is first wanted rather than
// linked, so that the program starts, and plays, on a system without the library.
#pragma once

#include <mecab.h>

#include <optional>
#include <string>

struct MecabLibrary {
    decltype(&mecab_model_new) model_new;
    decltype(&mecab_model_destroy) model_destroy;
    decltype(&mecab_model_new_tagger) model_new_tagger;
    decltype(&mecab_model_new_lattice) model_new_lattice;
    decltype(&mecab_destroy) destroy;
    decltype(&mecab_parse_lattice) parse_lattice;
    decltype(&mecab_lattice_destroy) lattice_destroy;
    decltype(&mecab_lattice_set_sentence2) lattice_set_sentence2;
    decltype(&mecab_lattice_get_bos_node) lattice_get_bos_node;
    decltype(&mecab_lattice_set_request_type) lattice_set_request_type;
    decltype(&mecab_lattice_next) lattice_next;
};

// The functions of the library file, or nothing when it or one of them is missing. Each file is
// opened once, by its first caller, and stays loaded.
std::optional<MecabLibrary> LoadMecabLibrary(const std::string& file);
