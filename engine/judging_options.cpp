#include "engine/judging_options.h"

#include "engine/profile.h"

namespace {

constexpr const char* kSection = "OPTION";

bool IsOn(const std::filesystem::path& settings, const char* key) {
    return GetPrivateProfileInt(kSection, key, 0, settings) == 1;
}

bool WriteOption(const std::filesystem::path& settings, const char* key, bool on) {
    return WritePrivateProfileString(kSection, key, on ? "1" : "0", settings);
}

}  // namespace

JudgingOptions ReadJudgingOptions(const std::filesystem::path& settings) {
    JudgingOptions options;
    options.mode = IsOn(settings, "ROMAJI") ? JudgingMode::Romaji : JudgingMode::Strict;
    options.bLayout = IsOn(settings, "LAYOUT");
    return options;
}

bool WriteRomajiOption(const std::filesystem::path& settings, bool on) {
    return WriteOption(settings, "ROMAJI", on);
}

bool WriteLayoutOption(const std::filesystem::path& settings, bool on) {
    return WriteOption(settings, "LAYOUT", on);
}
