#include "engine/base/judging_options.h"

#include "engine/base/profile.h"

namespace {

constexpr const char* kSection = "OPTION";

bool IsOn(const ProfileText& profile, const char* key) {
    return profile.GetInt(kSection, key, 0) == 1;
}

bool WriteOption(const std::filesystem::path& settings, const char* key, bool on) {
    return WritePrivateProfileString(kSection, key, on ? "1" : "0", settings);
}

}  // namespace

JudgingOptions ReadJudgingOptions(const std::filesystem::path& settings) {
    // One read for all, since a game start reads them.
    const ProfileText profile = ReadPrivateProfile(settings);
    JudgingOptions options;
    options.mode = IsOn(profile, "ROMAJI") ? JudgingMode::Romaji : JudgingMode::Strict;
    options.bLayout = IsOn(profile, "LAYOUT");
    options.bKana = IsOn(profile, "KANA");
    return options;
}

bool WriteRomajiOption(const std::filesystem::path& settings, bool on) {
    return WriteOption(settings, "ROMAJI", on);
}

bool WriteLayoutOption(const std::filesystem::path& settings, bool on) {
    return WriteOption(settings, "LAYOUT", on);
}

bool ReadKeyboardOption(const std::filesystem::path& settings) {
    return IsOn(ReadPrivateProfile(settings), "KEYBOARD");
}

bool WriteKeyboardOption(const std::filesystem::path& settings, bool on) {
    return WriteOption(settings, "KEYBOARD", on);
}

bool WriteKanaOption(const std::filesystem::path& settings, bool on) {
    return WriteOption(settings, "KANA", on);
}

JudgingOptions GameJudging(const JudgingOptions& stored) {
    if (!stored.bKana) {
        return stored;
    }
    return {JudgingMode::Kana, false, true};
}
