// MeCab's C functions, looked up in the library when a reading is first wanted rather than
// linked, so that the program starts, and plays, on a system without the library.
#pragma once

#include <mecab.h>

#include <string>

#include "engine/base/late_library.h"

struct MecabLibrary : LateLibrary {
    explicit MecabLibrary(const std::string& file);

    LATE_FUNCTION(model_new, mecab_model_new);
    LATE_FUNCTION(model_destroy, mecab_model_destroy);
    LATE_FUNCTION(model_new_tagger, mecab_model_new_tagger);
    LATE_FUNCTION(model_new_lattice, mecab_model_new_lattice);
    LATE_FUNCTION(destroy, mecab_destroy);
    LATE_FUNCTION(parse_lattice, mecab_parse_lattice);
    LATE_FUNCTION(lattice_destroy, mecab_lattice_destroy);
    LATE_FUNCTION(lattice_set_sentence2, mecab_lattice_set_sentence2);
    LATE_FUNCTION(lattice_get_bos_node, mecab_lattice_get_bos_node);
    LATE_FUNCTION(lattice_set_request_type, mecab_lattice_set_request_type);
    LATE_FUNCTION(lattice_next, mecab_lattice_next);
};

// The functions of the library file. Each file is opened once, by its first caller, and stays
// loaded; the table is shared by every later caller.
const MecabLibrary& LoadMecabLibrary(const std::string& file);
