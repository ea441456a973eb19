#include "engine/game/ranking.h"

#include <string>
#include <utility>

#include "engine/base/profile.h"
#include "engine/base/settings.h"

namespace {

std::string ScoreKey(std::size_t place) {
    return "NO" + std::to_string(place + 1);
}

std::array<std::int32_t, 5> StoredScores(const ProfileText& profile, std::string_view section) {
    std::array<std::int32_t, 5> scores{};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        scores[i] = profile.GetInt(section, ScoreKey(i), kDefaultScores[i]);
    }
    return scores;
}

}  // namespace

RankingMerge MergeRanking(const RankingScores& stored, std::int32_t score) {
    RankingMerge merge;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        merge.list[i] = stored[i];
    }
    merge.list[5] = score;
    // A full sort, not one insertion: a hand-edited ranking may be in any order.
    for (std::size_t pass = 0; pass < 5; ++pass) {
        for (std::size_t j = 5; j > pass; --j) {
            if (merge.list[j] > merge.list[j - 1]) {
                std::swap(merge.list[j], merge.list[j - 1]);
            }
        }
    }
    for (std::int32_t i = 0; i < 5; ++i) {
        if (merge.list[static_cast<std::size_t>(i)] == score) {
            merge.place = i;
            break;
        }
    }
    return merge;
}

RankingMerge UpdateStoredRanking(const std::filesystem::path& settings, std::int32_t score,
                                 std::string_view section, std::chrono::milliseconds lockWait) {
    RankingMerge merge;
    bool merged = false;
    const ProfileWrite write = UpdatePrivateProfile(
        settings,
        [&](ProfileText& profile) {
            merge = MergeRanking(StoredScores(profile, section), score);
            merged = true;
            if (merge.place == kNoPlace) {
                return false;
            }
            for (std::size_t i = 0; i < 5; ++i) {
                profile.SetString(section, ScoreKey(i), std::to_string(merge.list[i]));
            }
            return true;
        },
        lockWait);
    // An unreadable or locked file is left alone, but the player still sees where the score
    // stands.
    if (!merged) {
        merge = MergeRanking(ReadScores(settings, section), score);
    }
    // A score that placed nowhere had nothing to lose.
    if (merge.place != kNoPlace) {
        merge.write = write;
    }
    return merge;
}
