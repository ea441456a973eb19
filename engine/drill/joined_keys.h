// The keys a drill has joined, kept in the settings file per way of typing: [DRILL]
// ROMAJI_KEYS=uiaonk and KANA_KEYS=のかいしと..., as KeysText writes them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/drill/drill_word.h"

// The key bytes as stored, what is no key of the mode left out; empty when none are stored.
std::string ReadJoinedKeys(const std::filesystem::path& settings, DrillMode mode);
// keys: key bytes. Returns false when nothing was changed.
bool WriteJoinedKeys(const std::filesystem::path& settings, DrillMode mode, std::string_view keys);
