// The line beside the keyboard guide that names the lit keys and their fingers:
// 「次のキー: Shift + 2 (右手 小指 + 左手 人差し指)」, 「次のキー: AltGr + Q (親指 + 左手 小指)」.
#pragma once

#include <string>

#include "engine/keyboard/key_legends.h"
#include "engine/keyboard/key_stroke.h"

// Empty when no key is lit.
std::string NextKeyLine(const KeyStroke& stroke, const CKeyLegends& legends);
