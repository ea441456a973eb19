#include "engine/base/settings.h"

#include <string>

#include "engine/base/profile.h"

std::int32_t ReadMaxQ(const std::filesystem::path& settings) {
    return GetPrivateProfileInt("QUESTION", "MAX_Q", kDefaultMaxQ, settings);
}

bool WriteMaxQ(const std::filesystem::path& settings, std::int32_t maxQ) {
    return WritePrivateProfileString("QUESTION", "MAX_Q", std::to_string(maxQ), settings);
}

std::array<std::int32_t, 5> ReadScores(const std::filesystem::path& settings,
                                       std::string_view section) {
    std::array<std::int32_t, 5> scores{};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        scores[i] = GetPrivateProfileInt(section, "NO" + std::to_string(i + 1), kDefaultScores[i],
                                         settings);
    }
    return scores;
}
