#include "engine/kana/kana_keys.h"

#include <array>
#include <iterator>

#include "engine/base/key_message.h"

namespace {

// clang-format off
constexpr KanaKey kKeys[] = {
    {'1', U'ぬ', 0}, {'2', U'ふ', 0}, {'3', U'あ', U'ぁ'}, {'4', U'う', U'ぅ'},
    {'5', U'え', U'ぇ'}, {'6', U'お', U'ぉ'}, {'7', U'や', U'ゃ'}, {'8', U'ゆ', U'ゅ'},
    {'9', U'よ', U'ょ'}, {'0', U'わ', U'を'}, {VK_OEM_MINUS, U'ほ', 0}, {VK_OEM_7, U'へ', 0}, {VK_OEM_5, U'ー', 0},

    {'Q', U'た', 0}, {'W', U'て', 0}, {'E', U'い', U'ぃ'}, {'R', U'す', 0}, {'T', U'か', 0},
    {'Y', U'ん', 0}, {'U', U'な', 0}, {'I', U'に', 0}, {'O', U'ら', 0}, {'P', U'せ', 0},
    {VK_OEM_3, kVoicedMark, 0}, {VK_OEM_4, kSemiVoicedMark, U'「'},

    {'A', U'ち', 0}, {'S', U'と', 0}, {'D', U'し', 0}, {'F', U'は', 0}, {'G', U'き', 0},
    {'H', U'く', 0}, {'J', U'ま', 0}, {'K', U'の', 0}, {'L', U'り', 0}, {VK_OEM_PLUS, U'れ', 0},
    {VK_OEM_1, U'け', 0}, {VK_OEM_6, U'む', U'」'},

    {'Z', U'つ', U'っ'}, {'X', U'さ', 0}, {'C', U'そ', 0}, {'V', U'ひ', 0}, {'B', U'こ', 0},
    {'N', U'み', 0}, {'M', U'も', 0}, {VK_OEM_COMMA, U'ね', U'、'}, {VK_OEM_PERIOD, U'る', U'。'},
    {VK_OEM_2, U'め', U'・'}, {VK_OEM_102, U'ろ', 0},
};
// clang-format on
static_assert(std::size(kKeys) == kKanaKeyCount);

constexpr std::array<std::int8_t, 256> BuildKeyIndex() {
    std::array<std::int8_t, 256> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        index[kKeys[i].virtualKey] = static_cast<std::int8_t>(i);
    }
    return index;
}

constexpr std::array<std::int8_t, 256> kKeyIndex = BuildKeyIndex();

constexpr char StrokeOf(std::size_t keyIndex, bool shift) {
    return static_cast<char>(kFirstKanaKeystroke + keyIndex * 2 + (shift ? 1 : 0));
}

// The hiragana block from ぁ to ゔ, each with the keystrokes that type it.
constexpr char32_t kFirstHiragana = U'ぁ';
constexpr char32_t kLastHiragana = U'ゔ';
using StrokeTable = std::array<KanaStrokes, kLastHiragana - kFirstHiragana + 1>;

constexpr StrokeTable BuildHiraganaStrokes() {
    StrokeTable strokes{};
    const char voiced = StrokeOf(static_cast<std::size_t>(kKeyIndex[VK_OEM_3]), false);
    const char semiVoiced = StrokeOf(static_cast<std::size_t>(kKeyIndex[VK_OEM_4]), false);
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        for (const bool shift : {false, true}) {
            const char32_t kana = shift ? kKeys[i].shiftKana : kKeys[i].kana;
            if (kana < kFirstHiragana || kana > kLastHiragana) {
                continue;
            }
            const char stroke = StrokeOf(i, shift);
            strokes[kana - kFirstHiragana].first = stroke;
            // The voiced kana follow their base kana in the block: が after か, and ば then ぱ
            // after は; ゔ has a code of its own.
            if ((kana >= U'か' && kana <= U'ち' && (kana - U'か') % 2 == 0) ||
                (kana >= U'つ' && kana <= U'と' && (kana - U'つ') % 2 == 0)) {
                strokes[kana + 1 - kFirstHiragana] = {stroke, voiced};
            }
            if (kana >= U'は' && kana <= U'ほ' && (kana - U'は') % 3 == 0) {
                strokes[kana + 1 - kFirstHiragana] = {stroke, voiced};
                strokes[kana + 2 - kFirstHiragana] = {stroke, semiVoiced};
            }
            if (kana == U'う') {
                strokes[U'ゔ' - kFirstHiragana] = {stroke, voiced};
            }
        }
    }
    return strokes;
}

constexpr StrokeTable kHiraganaStrokes = BuildHiraganaStrokes();

// The kana typed with Shift or as a key of its own that lie outside the hiragana block.
KanaStrokes StrokesOfOtherKana(char32_t kana) {
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        if (kKeys[i].kana == kana) {
            return {StrokeOf(i, false)};
        }
        if (kKeys[i].shiftKana == kana) {
            return {StrokeOf(i, true)};
        }
    }
    return {};
}

bool IsKanaKeystroke(char keystroke) {
    return keystroke >= kFirstKanaKeystroke && keystroke < kFirstKanaKeystroke + kKanaKeyCount * 2;
}

}  // namespace

std::span<const KanaKey> KanaKeyTable() {
    return kKeys;
}

char KanaKeystroke(std::uint32_t virtualKey, bool shift) {
    if (virtualKey >= kKeyIndex.size() || kKeyIndex[virtualKey] < 0) {
        return kOtherKeystroke;
    }
    return StrokeOf(static_cast<std::size_t>(kKeyIndex[virtualKey]), shift);
}

PhysicalKeystroke PhysicalKeyOf(char keystroke) {
    if (!IsKanaKeystroke(keystroke)) {
        return {};
    }
    const int offset = keystroke - kFirstKanaKeystroke;
    return {kKeys[offset / 2].virtualKey, offset % 2 == 1};
}

char32_t KanaOfKeystroke(char keystroke) {
    if (!IsKanaKeystroke(keystroke)) {
        return 0;
    }
    const int offset = keystroke - kFirstKanaKeystroke;
    const KanaKey& key = kKeys[offset / 2];
    return offset % 2 == 1 ? key.shiftKana : key.kana;
}

KanaStrokes StrokesOfKana(char32_t kana) {
    if (kana >= kFirstHiragana && kana <= kLastHiragana) {
        return kHiraganaStrokes[kana - kFirstHiragana];
    }
    return StrokesOfOtherKana(kana);
}
