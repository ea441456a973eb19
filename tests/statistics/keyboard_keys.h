// The heat map's keys by their labels, for the statistics tests.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/keyboard/keyboard_model.h"

inline int KeyIndex(const char* label) {
    const auto keys = JisKeyboard();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (std::string_view(keys[i].label) == label) {
            return static_cast<int>(i);
        }
    }
    ADD_FAILURE() << "no key " << label;
    return 0;
}
