#include "engine/kana/kana_legends.h"

#include <string>
#include <vector>

#include "engine/base/key_message.h"
#include "engine/base/text_encoding.h"
#include "engine/kana/kana_keys.h"
#include "engine/keyboard/keyboard_model.h"

namespace {

CKeyLegends BuildKanaLegends() {
    std::vector<KeyLegend> legends;
    for (const KeyCap& key : JisKeyboard()) {
        legends.push_back({key.label, {}});
    }
    for (const KanaKey& key : KanaKeyTable()) {
        KeyLegend& legend = legends[static_cast<std::size_t>(KeyOfCode(key.virtualKey))];
        legend.label.clear();
        AppendUtf8(legend.label, key.kana);
        if (key.shiftKana != 0) {
            AppendUtf8(legend.shiftedMark, key.shiftKana);
        }
    }
    return CKeyLegends(legends);
}

}  // namespace

const CKeyLegends& KanaKeyLegends() {
    static const CKeyLegends legends = BuildKanaLegends();
    return legends;
}

KeyStroke KanaGuideStroke(char keystroke) {
    if (keystroke == 0) {
        return {KeyOfCode(VK_RETURN), -1};
    }
    const PhysicalKeystroke key = PhysicalKeyOf(keystroke);
    if (key.virtualKey == 0) {
        return {};
    }
    return StrokeOfKey(KeyOfCode(key.virtualKey), key.shift);
}
