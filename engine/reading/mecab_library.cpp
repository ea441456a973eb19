#include "engine/reading/mecab_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>

#include "engine/late_symbol.h"

namespace {

std::optional<MecabLibrary> OpenMecabLibrary(const std::string& file) {
    // Kept open for the rest of the run: the models made from it may outlive any one caller.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return std::nullopt;
    }
    MecabLibrary library{};
    const bool complete =
        ResolveSymbol(handle, "mecab_model_new", library.model_new) &&
        ResolveSymbol(handle, "mecab_model_destroy", library.model_destroy) &&
        ResolveSymbol(handle, "mecab_model_new_tagger", library.model_new_tagger) &&
        ResolveSymbol(handle, "mecab_model_new_lattice", library.model_new_lattice) &&
        ResolveSymbol(handle, "mecab_destroy", library.destroy) &&
        ResolveSymbol(handle, "mecab_parse_lattice", library.parse_lattice) &&
        ResolveSymbol(handle, "mecab_lattice_destroy", library.lattice_destroy) &&
        ResolveSymbol(handle, "mecab_lattice_set_sentence2", library.lattice_set_sentence2) &&
        ResolveSymbol(handle, "mecab_lattice_get_bos_node", library.lattice_get_bos_node) &&
        ResolveSymbol(handle, "mecab_lattice_set_request_type", library.lattice_set_request_type) &&
        ResolveSymbol(handle, "mecab_lattice_next", library.lattice_next);
    if (!complete) {
        dlclose(handle);
        return std::nullopt;
    }
    return library;
}

}  // namespace

std::optional<MecabLibrary> LoadMecabLibrary(const std::string& file) {
    // The window's thread and a reading thread may ask at once.
    static std::mutex mutex;
    static std::map<std::string, std::optional<MecabLibrary>> libraries;
    const std::lock_guard lock(mutex);
    auto found = libraries.find(file);
    if (found == libraries.end()) {
        found = libraries.emplace(file, OpenMecabLibrary(file)).first;
    }
    return found->second;
}
