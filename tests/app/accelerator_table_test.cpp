#include <gtest/gtest.h>

#include "app/accelerator_table.h"
#include "res/resource.h"

namespace {

struct AcceleratorCase {
    const char* name;
    KeyMessage msg;
    Qt::KeyboardModifiers modifiers;
    std::optional<unsigned> command;
};

class AcceleratorTableTest : public ::testing::TestWithParam<AcceleratorCase> {};

constexpr std::uint32_t VK_N = 'N';
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

}  // namespace

TEST_P(AcceleratorTableTest, MatchesKeyAndExactModifiers) {
    EXPECT_EQ(FindAccelerator(GetParam().msg, GetParam().modifiers), GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, AcceleratorTableTest,
    ::testing::Values(
        AcceleratorCase{"CtrlN", {WM_KEYDOWN, VK_N}, kCtrl, ID_FILE_NEW},
        AcceleratorCase{"CtrlO", {WM_KEYDOWN, 'O'}, kCtrl, ID_FILE_OPEN},
        AcceleratorCase{"CtrlS", {WM_KEYDOWN, 'S'}, kCtrl, ID_FILE_SAVE},
        AcceleratorCase{"CtrlZ", {WM_KEYDOWN, 'Z'}, kCtrl, ID_EDIT_UNDO},
        AcceleratorCase{"CtrlX", {WM_KEYDOWN, 'X'}, kCtrl, ID_EDIT_CUT},
        AcceleratorCase{"CtrlC", {WM_KEYDOWN, 'C'}, kCtrl, ID_EDIT_COPY},
        AcceleratorCase{"CtrlV", {WM_KEYDOWN, 'V'}, kCtrl, ID_EDIT_PASTE},
        AcceleratorCase{"AltBackspace", {WM_SYSKEYDOWN, VK_BACK}, kAlt, ID_EDIT_UNDO},
        AcceleratorCase{"ShiftDelete", {WM_KEYDOWN, VK_DELETE}, kShift, ID_EDIT_CUT},
        AcceleratorCase{"CtrlInsert", {WM_KEYDOWN, VK_INSERT}, kCtrl, ID_EDIT_COPY},
        AcceleratorCase{"ShiftInsert", {WM_KEYDOWN, VK_INSERT}, kShift, ID_EDIT_PASTE},
        AcceleratorCase{"F6", {WM_KEYDOWN, VK_F6}, kNone, ID_NEXT_PANE},
        AcceleratorCase{"ShiftF6", {WM_KEYDOWN, VK_F6}, kShift, ID_PREV_PANE},
        AcceleratorCase{"PlainN", {WM_KEYDOWN, VK_N}, kNone, std::nullopt},
        AcceleratorCase{"CtrlShiftN", {WM_KEYDOWN, VK_N}, kCtrl | kShift, std::nullopt},
        AcceleratorCase{"CtrlAltN", {WM_KEYDOWN, VK_N}, kCtrl | kAlt, std::nullopt},
        AcceleratorCase{"CtrlNReleased", {WM_KEYUP, VK_N}, kCtrl, std::nullopt},
        AcceleratorCase{"PlainBackspace", {WM_KEYDOWN, VK_BACK}, kNone, std::nullopt},
        AcceleratorCase{"CtrlF6", {WM_KEYDOWN, VK_F6}, kCtrl, std::nullopt},
        AcceleratorCase{"KeypadModifierIgnored",
                        {WM_KEYDOWN, VK_INSERT},
                        kShift | Qt::KeypadModifier,
                        ID_EDIT_PASTE}),
    [](const auto& info) { return std::string(info.param.name); });
