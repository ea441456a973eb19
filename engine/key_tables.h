// Virtual-key code to character on a Japanese (JIS) keyboard, without and with Shift.
#pragma once

#include <cstdint>

inline constexpr int kKeyTableSize = 230;

// Each holds kKeyTableSize characters and a terminating NUL; unlisted codes give a space.
extern const char s_szKeyTable[kKeyTableSize + 1];
extern const char s_szShiftKeyTable[kKeyTableSize + 1];

// The character a key code gives; codes outside the tables give a space, like unlisted ones.
char KeyCharacter(std::uint32_t keyCode, bool shift);
