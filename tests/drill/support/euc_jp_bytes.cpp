#include "tests/drill/euc_jp_bytes.h"

#include <iconv.h>

#include <stdexcept>

std::string EucJpBytes(std::string_view utf8) {
    const iconv_t converter = iconv_open("EUC-JP", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("no EUC-JP converter");
    }
    std::string in(utf8);
    std::string out(in.size() * 2 + 4, '\0');
    char* inAt = in.data();
    std::size_t inLeft = in.size();
    char* outAt = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1)) {
        throw std::runtime_error("not EUC-JP: " + in);
    }
    out.resize(out.size() - outLeft);
    return out;
}
