#include "engine/key_tables.h"

// Sixteen codes a row, the row's first code in the comment.
// clang-format off
const char s_szKeyTable[kKeyTableSize + 1] =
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

const char s_szShiftKeyTable[kKeyTableSize + 1] =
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

char KeyCharacter(std::uint32_t keyCode, bool shift) {
    if (keyCode >= static_cast<std::uint32_t>(kKeyTableSize)) {
        return ' ';
    }
    return shift ? s_szShiftKeyTable[keyCode] : s_szKeyTable[keyCode];
}
