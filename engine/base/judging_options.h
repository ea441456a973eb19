// The judging options of the profile: alternative romaji spellings, the characters of the
// player's own keyboard layout, and kana input. Each is off unless stored as 1.
#pragma once

#include <filesystem>

enum class JudgingMode { Strict, Romaji, Kana };

struct JudgingOptions {
    JudgingMode mode = JudgingMode::Strict;
    // Keys type what the desktop's layout prints on them instead of the JIS tables' character.
    bool bLayout = false;
    // Kana input, which puts the two others aside while it is on; they stay as stored.
    bool bKana = false;
};

JudgingOptions ReadJudgingOptions(const std::filesystem::path& settings);
bool WriteRomajiOption(const std::filesystem::path& settings, bool on);
bool WriteLayoutOption(const std::filesystem::path& settings, bool on);
// The keyboard guide under the game, off unless stored as 1.
bool ReadKeyboardOption(const std::filesystem::path& settings);
bool WriteKeyboardOption(const std::filesystem::path& settings, bool on);
bool WriteKanaOption(const std::filesystem::path& settings, bool on);

// The judging a game takes from the stored options: kana input, else the two others.
JudgingOptions GameJudging(const JudgingOptions& stored);
