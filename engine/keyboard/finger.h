// The fingers of touch typing, each with its names: the short one of the colour legend and the
// one the next-key line gives, hand and finger apart.
#pragma once

#include <string_view>

enum class Finger {
    LeftLittle,
    LeftRing,
    LeftMiddle,
    LeftIndex,
    RightIndex,
    RightMiddle,
    RightRing,
    RightLittle,
    Thumb,
    // Keys no finger is taught for: they are never due.
    None,
};

// Every finger that has keys, in the order of the legend.
inline constexpr Finger kFingers[] = {
    Finger::LeftLittle, Finger::LeftRing,    Finger::LeftMiddle,
    Finger::LeftIndex,  Finger::RightIndex,  Finger::RightMiddle,
    Finger::RightRing,  Finger::RightLittle, Finger::Thumb,
};

bool IsLeftHand(Finger finger);
// "左手小指".
std::string_view FingerLegendName(Finger finger);
// "左手 小指".
std::string_view FingerName(Finger finger);
