// The two data files by name, and the settings the game keeps in the profile.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

// Both live in the current directory at the moment of each access.
inline const std::filesystem::path kQuestionFilePath = "q.txt";
inline const std::filesystem::path kSettingsFilePath = "info.ini";

inline constexpr std::int32_t kDefaultMaxQ = 20;
inline constexpr std::array<std::int32_t, 5> kDefaultScores = {10000, 8000, 7000, 5000, 0};
// Ranked games judged with alternative romaji spellings keep a ranking of their own, since a
// player choosing longer spellings types more keys for the same line.
inline constexpr std::string_view kScoreSection = "SCORE";
inline constexpr std::string_view kRomajiScoreSection = "ROMAJI_SCORE";
// Kana input types a line in other keystrokes than romaji, so its games are ranked apart too.
inline constexpr std::string_view kKanaScoreSection = "KANA_SCORE";

// MAX_Q as stored, 20 when missing.
std::int32_t ReadMaxQ(const std::filesystem::path& settings);
bool WriteMaxQ(const std::filesystem::path& settings, std::int32_t maxQ);

// NO1 to NO5 of the section, each with its own default.
std::array<std::int32_t, 5> ReadScores(const std::filesystem::path& settings,
                                       std::string_view section = kScoreSection);

// The drills' targets and word choice, [OPTION] DRILL_KPM, DRILL_ACCURACY and DRILL_GRADE.
// A key is mastered at kpm keys a minute and accuracy percent first hit, both at once.
struct DrillSettings {
    std::int32_t kpm = 175;
    std::int32_t accuracy = 97;
    // The highest school grade of a word's kanji the drill prefers: 1 to 6, or 8 for every
    // common kanji.
    std::int32_t grade = 8;

    // The mean time of a key at the target speed.
    double TargetMs() const { return 60000.0 / kpm; }
    // The share of a key's times that may be missed first, in percent.
    double TargetMissRate() const { return 100.0 - accuracy; }
};

inline constexpr std::int32_t kMinDrillKpm = 30;
inline constexpr std::int32_t kMaxDrillKpm = 1000;
inline constexpr std::int32_t kMinDrillAccuracy = 50;

// Each key as stored when it is a whole decimal number in its range (grade 1 to 6 or 8), its
// default otherwise: a hand-edited "abc" or "0" must not make every key mastered or none.
DrillSettings ReadDrillSettings(const std::filesystem::path& settings);
