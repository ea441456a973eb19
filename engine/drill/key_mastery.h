// Each key's mastery in one way of typing, from the key times of the games played that way:
// how fast the player types it lately and how often it is missed first, against the drill's
// targets. Built from the stored games, then kept up to date game by game at each game end.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/finished_game.h"
#include "engine/base/settings.h"
#include "engine/drill/drill_word.h"

// Each newer game's mean time of a key weighs this much in its average, the average before it
// the rest: a player's progress shows within a few dozen games.
inline constexpr double kKeyTimeWeight = 0.1;
// A key's miss rate counts its latest this many times due.
inline constexpr std::int32_t kMissWindow = 100;
// One tick of the game clock, the unit of the recorded key times.
inline constexpr double kTickMs = 100.0;

struct KeyStanding {
    // False for a key never timed, which is never mastered; ms and missRate are then 0.
    bool timed = false;
    // The moving average of the key's mean time per game.
    double ms = 0.0;
    // Percent of its latest kMissWindow times due (or all, when fewer) missed first.
    double missRate = 0.0;
    bool mastered = false;
};

class CKeyMastery {
  public:
    CKeyMastery(DrillMode mode, const DrillSettings& targets);

    // One finished game of the mode's, as the game recorded it; games come oldest first. It
    // allocates nothing, so a game end on the window thread can call it.
    void AddGame(const KeyTimes& times);

    // Of a key of the mode (mode_keys.h); any other key is never timed.
    KeyStanding Standing(char key) const;
    bool Mastered(char key) const { return Standing(key).mastered; }

    DrillMode Mode() const { return m_mode; }
    const DrillSettings& Targets() const { return m_targets; }

  private:
    struct GameCounts {
        std::int32_t timed = 0;
        std::int32_t missed = 0;
    };
    struct KeyRecord {
        double ms = 0.0;
        // Games in which the key was timed, so far.
        std::int64_t games = 0;
        // The counts of its latest games, a ring ending before next. Each game that timed the
        // key adds one time at least, so kMissWindow games always hold its window.
        std::array<GameCounts, kMissWindow> latest{};
        std::int32_t next = 0;
    };

    double MissRate(const KeyRecord& record) const;

    DrillMode m_mode;
    DrillSettings m_targets;
    // Each byte's record in m_keys, -1 for a byte that is no key of the mode.
    std::array<std::int16_t, KeyCounts::kDueCodes> m_slot{};
    std::vector<KeyRecord> m_keys;
};
