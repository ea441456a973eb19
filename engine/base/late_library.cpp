#include "engine/base/late_library.h"

#include <dlfcn.h>

LateLibrary::LateLibrary(const std::string& file) {
    // Never closed: objects made by the library, and copies of the table, may be used as late
    // as the program's exit. A failed table keeps its handle too, since it is made only once.
    m_handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    loaded = m_handle != nullptr;
}

void* LateLibrary::Find(const char* name) {
    // A null handle would ask dlsym for the program's own global symbols.
    void* function = m_handle != nullptr ? ::dlsym(m_handle, name) : nullptr;
    if (function == nullptr) {
        loaded = false;
    }
    return function;
}
