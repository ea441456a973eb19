#include "platform/key_translation.h"

#include <QKeyEvent>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct KeyRow {
    std::string name;
    std::uint32_t keycode = 0;
    std::uint32_t virtualKey = 0;
};

// The same file drives the real X server test, so both check one table.
std::vector<KeyRow> LoadKeyRows() {
    std::vector<KeyRow> rows;
    std::ifstream file(KEYBOARD_TABLE_PATH);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        KeyRow row;
        fields >> row.keycode >> row.virtualKey >> row.name;
        rows.push_back(row);
    }
    return rows;
}

class KeycodeTableTest : public ::testing::TestWithParam<KeyRow> {};

TEST_P(KeycodeTableTest, GivesTheJapaneseKeyboardCode) {
    EXPECT_EQ(VirtualKeyFromX11Keycode(GetParam().keycode), GetParam().virtualKey)
        << "X keycode " << GetParam().keycode;
}

INSTANTIATE_TEST_SUITE_P(Jp106, KeycodeTableTest, ::testing::ValuesIn(LoadKeyRows()),
                         [](const auto& info) { return info.param.name; });

TEST(KeycodeTableFileTest, HoldsEveryKeyOfTheBoard) {
    // An unreadable file would leave the table suite above with nothing to check.
    EXPECT_GE(LoadKeyRows().size(), 106u);
}

TEST(KeycodeRangeTest, KeycodesOutsideTheBoardGiveNoCode) {
    for (std::uint32_t keycode : {0u, 1u, 8u, 203u, 255u, 256u, 0x10000u, 0xFFFFFFFFu}) {
        EXPECT_EQ(VirtualKeyFromX11Keycode(keycode), 0u) << "X keycode " << keycode;
    }
}

struct EventRow {
    const char* name;
    QEvent::Type type;
    std::uint32_t keycode;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    std::uint32_t expectedMessage;
    std::uint32_t expectedCode;
};

class KeyMessageTest : public ::testing::TestWithParam<EventRow> {};

// Each event carries the virtual key Windows would give too, so the rows hold on both builds.
TEST_P(KeyMessageTest, ClassifiesThePress) {
    const EventRow& row = GetParam();
    const QKeyEvent event(row.type, row.key, row.modifiers, row.keycode, row.expectedCode, 0,
                          QString(), row.autoRepeat);
    const KeyMessage message = KeyMessageFromEvent(event);
    EXPECT_EQ(message.message, row.expectedMessage);
    EXPECT_EQ(message.wParam, row.expectedCode);
}

constexpr auto kPress = QEvent::KeyPress;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

INSTANTIATE_TEST_SUITE_P(
    Presses, KeyMessageTest,
    ::testing::Values(
        EventRow{"Letter", kPress, 38, Qt::Key_A, kNone, false, WM_KEYDOWN, 'A'},
        EventRow{"ShiftLetter", kPress, 38, Qt::Key_A, Qt::ShiftModifier, false, WM_KEYDOWN, 'A'},
        EventRow{"CtrlLetter", kPress, 38, Qt::Key_A, Qt::ControlModifier, false, WM_KEYDOWN, 'A'},
        EventRow{"CtrlAlone", kPress, 37, Qt::Key_Control, Qt::ControlModifier, false, WM_KEYDOWN,
                 VK_CONTROL},
        EventRow{"AltLetter", kPress, 38, Qt::Key_A, Qt::AltModifier, false, WM_SYSKEYDOWN, 'A'},
        EventRow{"CtrlAltLetter", kPress, 38, Qt::Key_A, Qt::AltModifier | Qt::ControlModifier,
                 false, WM_SYSKEYDOWN, 'A'},
        EventRow{"AltShiftDigit", kPress, 10, Qt::Key_Exclam, Qt::AltModifier | Qt::ShiftModifier,
                 false, WM_SYSKEYDOWN, '1'},
        // X reports the modifiers as they were before the press, so Alt's own press may
        // come without the Alt modifier.
        EventRow{"AltAloneBeforeState", kPress, 64, Qt::Key_Alt, kNone, false, WM_SYSKEYDOWN,
                 VK_MENU},
        EventRow{"AltAloneAfterState", kPress, 64, Qt::Key_Alt, Qt::AltModifier, false,
                 WM_SYSKEYDOWN, VK_MENU},
        EventRow{"RightAlt", kPress, 108, Qt::Key_Alt, kNone, false, WM_SYSKEYDOWN, VK_MENU},
        EventRow{"F10", kPress, 76, Qt::Key_F10, kNone, false, WM_SYSKEYDOWN, VK_F10},
        EventRow{"ShiftF10", kPress, 76, Qt::Key_F10, Qt::ShiftModifier, false, WM_SYSKEYDOWN,
                 VK_F10},
        EventRow{"F9", kPress, 75, Qt::Key_F9, kNone, false, WM_KEYDOWN, 120},
        EventRow{"F11", kPress, 95, Qt::Key_F11, kNone, false, WM_KEYDOWN, 122},
        EventRow{"AutoRepeat", kPress, 38, Qt::Key_A, kNone, true, WM_KEYDOWN, 'A'},
        EventRow{"AutoRepeatWithAlt", kPress, 38, Qt::Key_A, Qt::AltModifier, true, WM_SYSKEYDOWN,
                 'A'},
        EventRow{"KeyWithoutCode", kPress, 121, Qt::Key_VolumeMute, kNone, false, WM_KEYDOWN, 0},
        EventRow{"YenKeyWithoutKeysym", kPress, 132, Qt::Key_unknown, kNone, false, WM_KEYDOWN,
                 220},
        EventRow{"KeypadDigitWithKeypadModifier", kPress, 87, Qt::Key_1, Qt::KeypadModifier, false,
                 WM_KEYDOWN, 97},
        EventRow{"Release", QEvent::KeyRelease, 38, Qt::Key_A, kNone, false, WM_KEYUP, 'A'},
        EventRow{"AltRelease", QEvent::KeyRelease, 64, Qt::Key_Alt, Qt::AltModifier, false,
                 WM_KEYUP, VK_MENU}),
    [](const auto& info) { return std::string(info.param.name); });

// On X the native virtual key is the layout's keysym: a German layout gives y (0x79, which as a
// virtual-key code would be F10) on the key where a Japanese board has Z.
TEST(KeyMessageX11Test, TakesThePhysicalKeyNotTheLayoutsKeysym) {
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, 52, 0x79, 0);
    const KeyMessage message = KeyMessageFromEvent(event);
    EXPECT_EQ(message.message, WM_KEYDOWN);
    EXPECT_EQ(message.wParam, std::uint32_t{'Z'});
}

struct LayoutRow {
    const char* name;
    std::uint32_t keycode;
    std::uint32_t keysym;
    Qt::KeyboardModifiers modifiers;
    char expected;
};

class LayoutCharacterTest : public ::testing::TestWithParam<LayoutRow> {};

TEST_P(LayoutCharacterTest, GivesThePrintableCharacterOfTheLayout) {
    const LayoutRow& row = GetParam();
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, row.modifiers, row.keycode, row.keysym,
                          0);
    EXPECT_EQ(KeyMessageFromEvent(event).chLayout, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keysyms, LayoutCharacterTest,
    ::testing::Values(
        // US: Shift+2 gives @ where the JIS board prints a double quote.
        LayoutRow{"UsShiftTwo", 11, '@', Qt::ShiftModifier, '@'},
        LayoutRow{"UsBackslash", 51, '\\', Qt::NoModifier, '\\'},
        LayoutRow{"UsUnderscore", 20, '_', Qt::ShiftModifier, '_'},
        LayoutRow{"Space", 65, ' ', Qt::NoModifier, ' '},
        LayoutRow{"Tilde", 49, '~', Qt::ShiftModifier, '~'},
        // Caps Lock turns X's keysym to upper case; only Shift chooses it here.
        LayoutRow{"CapsLockLetter", 38, 'A', Qt::NoModifier, 'a'},
        LayoutRow{"CapsLockShiftLetter", 38, 'a', Qt::ShiftModifier, 'A'},
        LayoutRow{"CtrlLetter", 38, 'a', Qt::ControlModifier, 'a'},
        LayoutRow{"Return", 36, 0xFF0D, Qt::NoModifier, 0},
        LayoutRow{"KeypadDigit", 87, 0xFFB1, Qt::KeypadModifier, 0},
        LayoutRow{"DeadKey", 21, 0xFE51, Qt::NoModifier, 0},
        LayoutRow{"NonAsciiLatin1", 48, 0xE4, Qt::NoModifier, 0},
        LayoutRow{"AsciiDelete", 119, 0x7F, Qt::NoModifier, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Synthesised events such as QTest::keyClick carry no scan code; they must not be guessed from
// the Qt key, which follows the layout.
TEST(KeyMessageX11Test, EventWithoutScanCodeHasNoCode) {
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 0, 0x61, 0);
    EXPECT_EQ(KeyMessageFromEvent(event).wParam, 0u);
}

}  // namespace
