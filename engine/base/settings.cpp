#include "engine/base/settings.h"

#include <charconv>
#include <optional>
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

namespace {

std::optional<std::int32_t> WholeNumber(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::int32_t InRange(const ProfileText& profile, std::string_view key, std::int32_t low,
                     std::int32_t high, std::int32_t defaultValue) {
    const std::optional<std::int32_t> value = WholeNumber(profile.GetString("OPTION", key));
    return value && *value >= low && *value <= high ? *value : defaultValue;
}

}  // namespace

DrillSettings ReadDrillSettings(const std::filesystem::path& settings) {
    const ProfileText profile = ReadPrivateProfile(settings);
    DrillSettings drill;
    drill.kpm = InRange(profile, "DRILL_KPM", kMinDrillKpm, kMaxDrillKpm, drill.kpm);
    drill.accuracy = InRange(profile, "DRILL_ACCURACY", kMinDrillAccuracy, 100, drill.accuracy);
    // School grades run 1 to 6; 8 stands for the common kanji taught after them, 7 for none.
    const std::int32_t grade = InRange(profile, "DRILL_GRADE", 1, 8, drill.grade);
    drill.grade = grade == 7 ? drill.grade : grade;
    return drill;
}
