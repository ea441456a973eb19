// The five best totals of ranked games, merged with a new total.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/base/settings.h"

#include "engine/base/profile.h"

inline constexpr std::int32_t kNoPlace = -1;

// The five places, best first.
using RankingScores = std::array<std::int32_t, 5>;

struct RankingMerge {
    // Entries 0 to 4 are the new top five, best first; entry 5 drops out.
    std::array<std::int32_t, 6> list{};
    // Index 0 to 4 of the first entry equal to the score, or kNoPlace.
    std::int32_t place = kNoPlace;
    // Whether a placed score reached the file: Stored, or Failed or Busy when it did not;
    // Declined when there was nothing to store.
    ProfileWrite write = ProfileWrite::Declined;

    RankingScores TopFive() const { return {list[0], list[1], list[2], list[3], list[4]}; }
};

// Sorts the stored five and the score together by adjacent exchanges of strictly greater
// entries, so a score equal to a stored one ends up below it.
RankingMerge MergeRanking(const RankingScores& stored, std::int32_t score);

// Reads, merges and, when the score made the top five, stores all five keys of the section in
// one replacement, under the profile's lock.
RankingMerge UpdateStoredRanking(const std::filesystem::path& settings, std::int32_t score,
                                 std::string_view section = kScoreSection,
                                 std::chrono::milliseconds lockWait = kProfileLockWait);
