#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "engine/base/late_library.h"

namespace {

// A table over the C library, which every run has, with or without a function it lacks.
struct StringFunctions : LateLibrary {
    StringFunctions(const std::string& file, bool withMissing) : LateLibrary(file) {
        if (withMissing) {
            Find("wendrake_no_such_function");
        }
    }

    LATE_FUNCTION(length, strlen);
    LATE_FUNCTION(compare, strcmp);
};

struct LoadCase {
    const char* name;
    const char* file;
    bool withMissingFunction;
    bool loaded;
    // Whether strlen is found, which needs the file and nothing else.
    bool found;
};

std::ostream& operator<<(std::ostream& out, const LoadCase& c) {
    return out << c.name;
}

class LateLibraryLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(LateLibraryLoad, IsUsableOnlyWithTheFileAndEveryFunction) {
    const LoadCase& c = GetParam();
    const StringFunctions library(c.file, c.withMissingFunction);
    EXPECT_EQ(library.loaded, c.loaded);
    // A missing file must not find the program's own strlen through the global scope.
    EXPECT_EQ(library.length != nullptr, c.found);
    if (library.loaded) {
        EXPECT_EQ(library.length("wendrake"), 8u);
        EXPECT_LT(library.compare("a", "b"), 0);
        // A copy, such as a tagger keeps, calls the same functions.
        const StringFunctions copy = library;
        EXPECT_EQ(copy.length("kana"), 4u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LateLibraryLoad,
    testing::Values(LoadCase{"Complete", "libc.so.6", false, true, true},
                    LoadCase{"OneFunctionMissing", "libc.so.6", true, false, true},
                    LoadCase{"FileMissing", "libwendrake-missing.so.1", false, false, false}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

}  // namespace
