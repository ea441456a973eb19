// A library that the program loads with dlopen when it is first needed, so that start-up
// neither maps it nor fails without it. A table of its functions derives from LateLibrary and
// names each one once with LATE_FUNCTION; the table is usable only when the file and every
// function it names were found, and then stays loaded for the rest of the run.
#pragma once

#include <string>

class LateLibrary {
  public:
    // False when the file or one of the functions named could not be found: then none of
    // them may be called.
    bool loaded = false;

  protected:
    explicit LateLibrary(const std::string& file);

    // The function's address, or null, which also leaves the table unloaded.
    void* Find(const char* name);

  private:
    void* m_handle = nullptr;
};

// A member of a table deriving from LateLibrary: the function pointer named member, resolved
// from the function the library's header declares as symbol.
#define LATE_FUNCTION(member, symbol) \
    decltype(&symbol) member = reinterpret_cast<decltype(&symbol)>(Find(#symbol))
