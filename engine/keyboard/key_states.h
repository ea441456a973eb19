// What a drill tells the keyboard guide about the keys of its way of typing: those that have
// joined the drill, those mastered and the one it focuses on. Keys are named by the bytes the game
// counts and times, so that whoever measures them can hand them over as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// How the bytes name keys: answer characters (lower-case letters and '-' in a romaji drill), or
// kana keystrokes of engine/kana/kana_keys.h.
enum class GuideKeyBytes : std::uint8_t { Characters, KanaKeystrokes };

// Empty states, those of every game that is not a drill, leave every key as the guide draws it.
struct GuideKeyStates {
    GuideKeyBytes bytes = GuideKeyBytes::Characters;
    // Every key of the drill's way of typing: those of them not joined are greyed, and keys
    // outside it (digits, Enter) are drawn as in any game.
    std::vector<unsigned char> keys;
    std::vector<unsigned char> joined;
    // Only a joined key shows that it is mastered.
    std::vector<unsigned char> mastered;
    std::optional<unsigned char> focus;

    bool operator==(const GuideKeyStates&) const = default;
};
