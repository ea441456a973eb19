// How many terminal columns a UTF-8 text takes, for tables that stay aligned with Japanese
// names in them: East Asian wide and full-width characters take two.
#pragma once

#include <cstddef>
#include <string_view>

std::size_t DisplayWidth(std::string_view utf8);
