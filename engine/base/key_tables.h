// Virtual-key code to character on a Japanese (JIS) keyboard, without and with Shift.
#pragma once

#include <cstdint>

#include "engine/base/key_message.h"

inline constexpr int kKeyTableSize = 230;

// The one record of what each key types, which the judging and the keyboard model's legends
// both read. Each holds kKeyTableSize characters and a terminating NUL; unlisted codes give a
// space. Sixteen codes a row, the row's first code in the comment.
// clang-format off
inline constexpr char s_szKeyTable[kKeyTableSize + 1] =
    /*   0 */ "                "
    /*  16 */ "                "
    /*  32 */ "                "
    /*  48 */ "0123456789      "
    /*  64 */ " abcdefghijklmno"
    /*  80 */ "pqrstuvwxyz     "
    /*  96 */ "                "
    /* 112 */ "                "
    /* 128 */ "                "
    /* 144 */ "                "
    /* 160 */ "                "
    /* 176 */ "          :;,-./"
    /* 192 */ "@               "
    /* 208 */ "           [\\]^ "
    /* 224 */ "  \\   ";

inline constexpr char s_szShiftKeyTable[kKeyTableSize + 1] =
    /*   0 */ "                "
    /*  16 */ "                "
    /*  32 */ "                "
    /*  48 */ " !\"#$%&'()      "
    /*  64 */ " ABCDEFGHIJKLMNO"
    /*  80 */ "PQRSTUVWXYZ     "
    /*  96 */ "                "
    /* 112 */ "                "
    /* 128 */ "                "
    /* 144 */ "                "
    /* 160 */ "                "
    /* 176 */ "          *+<=>?"
    /* 192 */ "`               "
    /* 208 */ "           {|}~ "
    /* 224 */ "  _   ";
// clang-format on

// The character a key code gives; codes outside the tables give a space, like unlisted ones.
constexpr char KeyCharacter(std::uint32_t keyCode, bool shift) {
    if (keyCode >= static_cast<std::uint32_t>(kKeyTableSize)) {
        return ' ';
    }
    return shift ? s_szShiftKeyTable[keyCode] : s_szKeyTable[keyCode];
}
