#include "engine/keyboard/keyboard_model.h"

#include <array>

#include "engine/finished_game.h"
#include "engine/key_message.h"

namespace {

constexpr char kEnter = static_cast<char>(kEnterCharacter);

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

// Row by row, left to right; the Enter key stands over two rows. Both the yen key and the ro
// key give a backslash in the key tables, so both show its figures.
// clang-format off
constexpr std::array kKeys = std::to_array<KeyCap>({
    {"半/全", 0, 0, 1, 1, 0, 0, 25, L1},
    {"1", 1, 0, 1, 1, '1', '!', '1', L1}, {"2", 2, 0, 1, 1, '2', '"', '2', L2},
    {"3", 3, 0, 1, 1, '3', '#', '3', L3}, {"4", 4, 0, 1, 1, '4', '$', '4', L4},
    {"5", 5, 0, 1, 1, '5', '%', '5', L4}, {"6", 6, 0, 1, 1, '6', '&', '6', R4},
    {"7", 7, 0, 1, 1, '7', '\'', '7', R4}, {"8", 8, 0, 1, 1, '8', '(', '8', R3},
    {"9", 9, 0, 1, 1, '9', ')', '9', R2}, {"0", 10, 0, 1, 1, '0', 0, '0', R1},
    {"-", 11, 0, 1, 1, '-', '=', 189, R1}, {"^", 12, 0, 1, 1, '^', '~', 222, R1},
    {"¥", 13, 0, 1, 1, '\\', '|', 220, R1}, {"BS", 14, 0, 1, 1, 0, 0, VK_BACK, R1},

    {"Tab", 0, 1, 1.75, 1, 0, 0, VK_TAB, L1},
    {"Q", 1.75, 1, 1, 1, 'q', 'Q', 'Q', L1}, {"W", 2.75, 1, 1, 1, 'w', 'W', 'W', L2},
    {"E", 3.75, 1, 1, 1, 'e', 'E', 'E', L3}, {"R", 4.75, 1, 1, 1, 'r', 'R', 'R', L4},
    {"T", 5.75, 1, 1, 1, 't', 'T', 'T', L4}, {"Y", 6.75, 1, 1, 1, 'y', 'Y', 'Y', R4},
    {"U", 7.75, 1, 1, 1, 'u', 'U', 'U', R4}, {"I", 8.75, 1, 1, 1, 'i', 'I', 'I', R3},
    {"O", 9.75, 1, 1, 1, 'o', 'O', 'O', R2}, {"P", 10.75, 1, 1, 1, 'p', 'P', 'P', R1},
    {"@", 11.75, 1, 1, 1, '@', '`', 192, R1}, {"[", 12.75, 1, 1, 1, '[', '{', 219, R1},
    {"Enter", 13.75, 1, 1.25, 2, kEnter, 0, VK_RETURN, R1},

    {"英数", 0, 2, 2, 1, 0, 0, 20, L1},
    {"A", 2, 2, 1, 1, 'a', 'A', 'A', L1}, {"S", 3, 2, 1, 1, 's', 'S', 'S', L2},
    {"D", 4, 2, 1, 1, 'd', 'D', 'D', L3}, {"F", 5, 2, 1, 1, 'f', 'F', 'F', L4},
    {"G", 6, 2, 1, 1, 'g', 'G', 'G', L4}, {"H", 7, 2, 1, 1, 'h', 'H', 'H', R4},
    {"J", 8, 2, 1, 1, 'j', 'J', 'J', R4}, {"K", 9, 2, 1, 1, 'k', 'K', 'K', R3},
    {"L", 10, 2, 1, 1, 'l', 'L', 'L', R2}, {";", 11, 2, 1, 1, ';', '+', 187, R1},
    {":", 12, 2, 1, 1, ':', '*', 186, R1}, {"]", 13, 2, 0.75, 1, ']', '}', 221, R1},

    {"Shift", 0, 3, 2.25, 1, 0, 0, VK_SHIFT, L1},
    {"Z", 2.25, 3, 1, 1, 'z', 'Z', 'Z', L1}, {"X", 3.25, 3, 1, 1, 'x', 'X', 'X', L2},
    {"C", 4.25, 3, 1, 1, 'c', 'C', 'C', L3}, {"V", 5.25, 3, 1, 1, 'v', 'V', 'V', L4},
    {"B", 6.25, 3, 1, 1, 'b', 'B', 'B', L4}, {"N", 7.25, 3, 1, 1, 'n', 'N', 'N', R4},
    {"M", 8.25, 3, 1, 1, 'm', 'M', 'M', R4}, {",", 9.25, 3, 1, 1, ',', '<', 188, R3},
    {".", 10.25, 3, 1, 1, '.', '>', 190, R2}, {"/", 11.25, 3, 1, 1, '/', '?', 191, R1},
    {"ろ", 12.25, 3, 1, 1, '\\', '_', 226, R1},
    {"Shift", 13.25, 3, 1.75, 1, 0, 0, VK_SHIFT, R1},

    {"Ctrl", 0, 4, 1.5, 1, 0, 0, VK_CONTROL, NO}, {"Win", 1.5, 4, 1.25, 1, 0, 0, 91, NO},
    {"Alt", 2.75, 4, 1.25, 1, 0, 0, VK_MENU, NO}, {"無変換", 4, 4, 1.25, 1, 0, 0, 29, TH},
    {"Space", 5.25, 4, 3.75, 1, ' ', 0, VK_SPACE, TH}, {"変換", 9, 4, 1.25, 1, 0, 0, 28, TH},
    {"かな", 10.25, 4, 1.25, 1, 0, 0, 21, TH}, {"Alt", 11.5, 4, 1.25, 1, 0, 0, VK_MENU, NO},
    {"App", 12.75, 4, 1, 1, 0, 0, 93, NO}, {"Ctrl", 13.75, 4, 1.25, 1, 0, 0, VK_CONTROL, NO},
});
// clang-format on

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
