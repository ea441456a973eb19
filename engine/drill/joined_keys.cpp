#include "engine/drill/joined_keys.h"

#include "engine/base/profile.h"
#include "engine/drill/mode_keys.h"

namespace {

constexpr std::string_view kSection = "DRILL";

std::string_view KeyName(DrillMode mode) {
    return mode == DrillMode::Kana ? "KANA_KEYS" : "ROMAJI_KEYS";
}

}  // namespace

std::string ReadJoinedKeys(const std::filesystem::path& settings, DrillMode mode) {
    return KeysOfText(ReadPrivateProfile(settings).GetString(kSection, KeyName(mode)), mode);
}

bool WriteJoinedKeys(const std::filesystem::path& settings, DrillMode mode, std::string_view keys) {
    return WritePrivateProfileString(kSection, KeyName(mode), KeysText(keys, mode), settings);
}
