// JIS keys by the names printed on them, for writing keystroke sequences of kana input: keys
// apart by spaces, a leading + for Shift ("T @", "+Z", "ろ").
#pragma once

#include <string_view>
#include <vector>

#include "engine/kana/kana_keys.h"

std::vector<PhysicalKeystroke> KanaKeysNamed(std::string_view names);
