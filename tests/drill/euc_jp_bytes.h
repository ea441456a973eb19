// EUC-JP bytes of UTF-8 text, made by the C library's converter rather than by the decoder under
// test, so that the fixtures are what the dictionary packages hold.
#pragma once

#include <string>
#include <string_view>

std::string EucJpBytes(std::string_view utf8);
