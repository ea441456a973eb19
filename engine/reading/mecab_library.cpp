#include "engine/reading/mecab_library.h"

#include <map>
#include <mutex>

MecabLibrary::MecabLibrary(const std::string& file) : LateLibrary(file) {}

const MecabLibrary& LoadMecabLibrary(const std::string& file) {
    // The window's thread and a reading thread may ask at once. A map's elements stay where
    // they are as others are added.
    static std::mutex mutex;
    static std::map<std::string, MecabLibrary> libraries;
    const std::lock_guard lock(mutex);
    return libraries.try_emplace(file, file).first->second;
}
