#include "engine/class/libpq_library.h"

// The soname of libpq as Debian's libpq5 installs it.
LibpqLibrary::LibpqLibrary() : LateLibrary("libpq.so.5") {}

const LibpqLibrary& Libpq() {
    static const LibpqLibrary library;
    return library;
}
