// The keys a drill follows in each way of typing, and their text form, which both the settings
// file and the results line show.
#pragma once

#include <string>
#include <string_view>

#include "engine/drill/drill_word.h"

// In byte order: romaji the letters a to z and '-'; kana every keystroke of the kana keyboard
// that types a kana or a mark, with or without Shift (engine/kana/kana_keys.h).
std::string_view ModeKeys(DrillMode mode);
bool IsModeKey(DrillMode mode, char key);

// The keys as a player reads them: romaji the letters themselves, kana the kana (UTF-8) each
// keystroke types, so that 「の」 names the K key and 「ゃ」 Shift and 7. Neither holds a space,
// '=', ';' or a bracket, so the text is safe as a settings value.
std::string KeysText(std::string_view keys, DrillMode mode);
// The keys of such a text, in its order; what is not a key of the mode is left out.
std::string KeysOfText(std::string_view text, DrillMode mode);
