#include "engine/drill/mode_keys.h"

#include "engine/base/text_encoding.h"
#include "engine/kana/kana_keys.h"

namespace {

std::string KanaModeKeys() {
    std::string keys;
    for (int offset = 0; offset < kKanaKeyCount * 2; ++offset) {
        const auto key = static_cast<char>(kFirstKanaKeystroke + offset);
        if (KanaOfKeystroke(key) != 0) {
            keys += key;
        }
    }
    return keys;
}

}  // namespace

std::string_view ModeKeys(DrillMode mode) {
    static const std::string kRomaji = "-abcdefghijklmnopqrstuvwxyz";
    static const std::string kKana = KanaModeKeys();
    return mode == DrillMode::Kana ? kKana : kRomaji;
}

bool IsModeKey(DrillMode mode, char key) {
    return ModeKeys(mode).find(key) != std::string_view::npos;
}

std::string KeysText(std::string_view keys, DrillMode mode) {
    if (mode == DrillMode::Romaji) {
        return std::string(keys);
    }
    std::string text;
    for (const char key : keys) {
        AppendUtf8(text, KanaOfKeystroke(key));
    }
    return text;
}

std::string KeysOfText(std::string_view text, DrillMode mode) {
    std::string keys;
    if (mode == DrillMode::Romaji) {
        for (const char key : text) {
            if (IsModeKey(mode, key)) {
                keys += key;
            }
        }
        return keys;
    }
    for (const char32_t kana : DecodeUtf8(text)) {
        const KanaStrokes strokes = StrokesOfKana(kana);
        // A voiced kana is two keystrokes and names no key of its own.
        if (strokes.first != 0 && strokes.second == 0 && IsModeKey(mode, strokes.first)) {
            keys += strokes.first;
        }
    }
    return keys;
}
