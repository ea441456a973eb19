// The functions of a library that the program loads with dlopen when it is first needed, so
// that start-up neither maps it nor fails without it.
#pragma once

#include <dlfcn.h>

template <typename Function>
bool ResolveSymbol(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}
