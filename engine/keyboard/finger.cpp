#include "engine/keyboard/finger.h"

#include <cstddef>

namespace {

struct FingerNames {
    std::string_view legend;
    std::string_view spaced;
};

// In the order of the enumeration.
constexpr FingerNames kNames[] = {
    {"左手小指", "左手 小指"},
    {"左手薬指", "左手 薬指"},
    {"左手中指", "左手 中指"},
    {"左手人差し指", "左手 人差し指"},
    {"右手人差し指", "右手 人差し指"},
    {"右手中指", "右手 中指"},
    {"右手薬指", "右手 薬指"},
    {"右手小指", "右手 小指"},
    {"親指", "親指"},
    {"", ""},
};

const FingerNames& NamesOf(Finger finger) {
    return kNames[static_cast<std::size_t>(finger)];
}

}  // namespace

bool IsLeftHand(Finger finger) {
    return finger <= Finger::LeftIndex;
}

std::string_view FingerLegendName(Finger finger) {
    return NamesOf(finger).legend;
}

std::string_view FingerName(Finger finger) {
    return NamesOf(finger).spaced;
}
