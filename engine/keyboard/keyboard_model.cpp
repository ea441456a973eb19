#include "engine/keyboard/keyboard_model.h"

#include <array>

#include "engine/base/key_message.h"
#include "engine/base/key_tables.h"

namespace {

constexpr Finger L1 = Finger::LeftLittle;
constexpr Finger L2 = Finger::LeftRing;
constexpr Finger L3 = Finger::LeftMiddle;
constexpr Finger L4 = Finger::LeftIndex;
constexpr Finger R4 = Finger::RightIndex;
constexpr Finger R3 = Finger::RightMiddle;
constexpr Finger R2 = Finger::RightRing;
constexpr Finger R1 = Finger::RightLittle;
constexpr Finger TH = Finger::Thumb;
constexpr Finger NO = Finger::None;

// Where a key sits and what it sends; what it types comes from the key tables.
struct KeyPlace {
    const char* label;
    double x;
    double y;
    double width;
    double height;
    std::uint32_t code;
    Finger finger;
};

// Row by row, left to right; the Enter key stands over two rows.
// clang-format off
constexpr std::array kPlaces = std::to_array<KeyPlace>({
    {"半/全", 0, 0, 1, 1, VK_KANJI, L1},
    {"1", 1, 0, 1, 1, '1', L1}, {"2", 2, 0, 1, 1, '2', L2},
    {"3", 3, 0, 1, 1, '3', L3}, {"4", 4, 0, 1, 1, '4', L4},
    {"5", 5, 0, 1, 1, '5', L4}, {"6", 6, 0, 1, 1, '6', R4},
    {"7", 7, 0, 1, 1, '7', R4}, {"8", 8, 0, 1, 1, '8', R3},
    {"9", 9, 0, 1, 1, '9', R2}, {"0", 10, 0, 1, 1, '0', R1},
    {"-", 11, 0, 1, 1, VK_OEM_MINUS, R1}, {"^", 12, 0, 1, 1, VK_OEM_7, R1},
    {"¥", 13, 0, 1, 1, VK_OEM_5, R1}, {"BS", 14, 0, 1, 1, VK_BACK, R1},

    {"Tab", 0, 1, 1.75, 1, VK_TAB, L1},
    {"Q", 1.75, 1, 1, 1, 'Q', L1}, {"W", 2.75, 1, 1, 1, 'W', L2},
    {"E", 3.75, 1, 1, 1, 'E', L3}, {"R", 4.75, 1, 1, 1, 'R', L4},
    {"T", 5.75, 1, 1, 1, 'T', L4}, {"Y", 6.75, 1, 1, 1, 'Y', R4},
    {"U", 7.75, 1, 1, 1, 'U', R4}, {"I", 8.75, 1, 1, 1, 'I', R3},
    {"O", 9.75, 1, 1, 1, 'O', R2}, {"P", 10.75, 1, 1, 1, 'P', R1},
    {"@", 11.75, 1, 1, 1, VK_OEM_3, R1}, {"[", 12.75, 1, 1, 1, VK_OEM_4, R1},
    {"Enter", 13.75, 1, 1.25, 2, VK_RETURN, R1},

    {"英数", 0, 2, 2, 1, VK_CAPITAL, L1},
    {"A", 2, 2, 1, 1, 'A', L1}, {"S", 3, 2, 1, 1, 'S', L2},
    {"D", 4, 2, 1, 1, 'D', L3}, {"F", 5, 2, 1, 1, 'F', L4},
    {"G", 6, 2, 1, 1, 'G', L4}, {"H", 7, 2, 1, 1, 'H', R4},
    {"J", 8, 2, 1, 1, 'J', R4}, {"K", 9, 2, 1, 1, 'K', R3},
    {"L", 10, 2, 1, 1, 'L', R2}, {";", 11, 2, 1, 1, VK_OEM_PLUS, R1},
    {":", 12, 2, 1, 1, VK_OEM_1, R1}, {"]", 13, 2, 0.75, 1, VK_OEM_6, R1},

    {"Shift", 0, 3, 2.25, 1, VK_SHIFT, L1},
    {"Z", 2.25, 3, 1, 1, 'Z', L1}, {"X", 3.25, 3, 1, 1, 'X', L2},
    {"C", 4.25, 3, 1, 1, 'C', L3}, {"V", 5.25, 3, 1, 1, 'V', L4},
    {"B", 6.25, 3, 1, 1, 'B', L4}, {"N", 7.25, 3, 1, 1, 'N', R4},
    {"M", 8.25, 3, 1, 1, 'M', R4}, {",", 9.25, 3, 1, 1, VK_OEM_COMMA, R3},
    {".", 10.25, 3, 1, 1, VK_OEM_PERIOD, R2}, {"/", 11.25, 3, 1, 1, VK_OEM_2, R1},
    {"ろ", 12.25, 3, 1, 1, VK_OEM_102, R1},
    {"Shift", 13.25, 3, 1.75, 1, VK_SHIFT, R1},

    {"Ctrl", 0, 4, 1.5, 1, VK_CONTROL, NO}, {"Win", 1.5, 4, 1.25, 1, VK_LWIN, NO},
    {"Alt", 2.75, 4, 1.25, 1, VK_MENU, NO}, {"無変換", 4, 4, 1.25, 1, VK_NONCONVERT, TH},
    {"Space", 5.25, 4, 3.75, 1, VK_SPACE, TH}, {"変換", 9, 4, 1.25, 1, VK_CONVERT, TH},
    {"かな", 10.25, 4, 1.25, 1, VK_KANA, TH}, {"Alt", 11.5, 4, 1.25, 1, VK_MENU, NO},
    {"App", 12.75, 4, 1, 1, VK_APPS, NO}, {"Ctrl", 13.75, 4, 1.25, 1, VK_CONTROL, NO},
});
// clang-format on

// The key tables give a space for a key that types nothing; Space types its blank unshifted
// only, and Enter the character that ends an answer.
constexpr char OwnCharacter(std::uint32_t code, bool shift) {
    if (code == VK_RETURN) {
        return shift ? 0 : static_cast<char>(kEnterCharacter);
    }
    if (code == VK_SPACE) {
        return shift ? 0 : ' ';
    }
    const char c = KeyCharacter(code, shift);
    return c == ' ' ? 0 : c;
}

constexpr std::array<KeyCap, kPlaces.size()> BuildKeys() {
    std::array<KeyCap, kPlaces.size()> keys{};
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        const KeyPlace& place = kPlaces[i];
        keys[i] = {place.label,
                   place.x,
                   place.y,
                   place.width,
                   place.height,
                   OwnCharacter(place.code, false),
                   OwnCharacter(place.code, true),
                   static_cast<std::uint8_t>(place.code),
                   place.finger};
    }
    return keys;
}

constexpr std::array kKeys = BuildKeys();

constexpr int FindKey(std::uint32_t code, double minX) {
    for (std::size_t index = 0; index < kKeys.size(); ++index) {
        if (kKeys[index].code == code && kKeys[index].x >= minX) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

}  // namespace

std::span<const KeyCap> JisKeyboard() {
    return kKeys;
}

KeyBox KeyBoxOf(int key, int keyPixels, int margin, int gap) {
    const KeyCap& cap = kKeys[static_cast<std::size_t>(key)];
    const auto at = [&](double keys) { return margin + static_cast<int>(keys * keyPixels); };
    const int left = at(cap.x);
    const int top = at(cap.y);
    return {left, top, at(cap.x + cap.width) - gap - left, at(cap.y + cap.height) - gap - top};
}

int KeyOfCode(std::uint32_t code) {
    return FindKey(code, 0);
}

int LeftShiftKey() {
    return FindKey(VK_SHIFT, 0);
}

int RightShiftKey() {
    return FindKey(VK_SHIFT, kKeyboardWidth / 2);
}

int RightAltKey() {
    return FindKey(VK_MENU, kKeyboardWidth / 2);
}

bool HasHomeBump(const KeyCap& key) {
    return key.code == 'F' || key.code == 'J';
}
