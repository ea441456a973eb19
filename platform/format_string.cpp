#include "platform/format_string.h"

#include <locale.h>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

// Formats with the "C" locale for this call only: Qt sets the user's locale at start-up, and a
// locale with a decimal comma would change every figure on the results screen.
int FormatInCLocale(char* buffer, std::size_t size, const char* format, std::va_list args) {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    const locale_t previous = uselocale(cLocale);
    const int length = std::vsnprintf(buffer, size, format, args);
    uselocale(previous);
    return length;
}

}  // namespace

QString FormatString(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    std::vector<char> buffer(256);
    int length = FormatInCLocale(buffer.data(), buffer.size(), format, args);
    if (length >= 0 && static_cast<std::size_t>(length) >= buffer.size()) {
        buffer.resize(static_cast<std::size_t>(length) + 1);
        length = FormatInCLocale(buffer.data(), buffer.size(), format, again);
    }
    va_end(again);
    va_end(args);
    return length < 0 ? QString() : QString::fromUtf8(buffer.data(), length);
}
