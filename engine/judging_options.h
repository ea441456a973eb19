// The two judging options of the profile: alternative romaji spellings, and the characters of
// the player's own keyboard layout. Both are off unless stored as 1.
#pragma once

#include <filesystem>

enum class JudgingMode { Strict, Romaji };

struct JudgingOptions {
    JudgingMode mode = JudgingMode::Strict;
    // Keys type what the desktop's layout prints on them instead of the JIS tables' character.
    bool bLayout = false;
};

JudgingOptions ReadJudgingOptions(const std::filesystem::path& settings);
bool WriteRomajiOption(const std::filesystem::path& settings, bool on);
bool WriteLayoutOption(const std::filesystem::path& settings, bool on);
// The keyboard guide under the game, off unless stored as 1.
bool ReadKeyboardOption(const std::filesystem::path& settings);
bool WriteKeyboardOption(const std::filesystem::path& settings, bool on);
