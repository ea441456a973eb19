// The keyboard as kana input sees it: each kana key shows its kana and its Shift kana, and a
// kana keystroke lights its physical key. The guide and the statistics' heat map both draw it.
#pragma once

#include "engine/keyboard/key_legends.h"
#include "engine/keyboard/key_stroke.h"

// Keys that type no kana keep their JIS names. The guide's line names a key by its label, so a
// kana typist reads the kana printed on the key (「次のキー: か」) rather than a JIS name they do
// not look for.
const CKeyLegends& KanaKeyLegends();

// A keystroke of engine/kana/kana_keys.h; NUL is Enter, due once the kana line is complete.
KeyStroke KanaGuideStroke(char keystroke);
