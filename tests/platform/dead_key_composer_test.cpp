#include "platform/dead_key_composer.h"

#include <QKeyEvent>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// X keycodes and keysyms of a German layout.
constexpr std::uint32_t kCircumflexKey = 49;
constexpr std::uint32_t kAcuteKey = 21;
constexpr std::uint32_t kSpaceKey = 65;
constexpr std::uint32_t kShiftKey = 50;
constexpr std::uint32_t kRightAltKey = 108;
constexpr std::uint32_t kDeadGrave = 0xFE50;
constexpr std::uint32_t kDeadAcute = 0xFE51;
constexpr std::uint32_t kDeadCircumflex = 0xFE52;
constexpr std::uint32_t kDeadAbovedot = 0xFE56;

struct Press {
    std::uint32_t keycode;
    std::uint32_t keysym;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QEvent::Type type = QEvent::KeyPress;
};

const Press kCircumflex{kCircumflexKey, kDeadCircumflex};
const Press kAcute{kAcuteKey, kDeadAcute};
const Press kSpace{kSpaceKey, ' '};
const Press kShift{kShiftKey, 0xFFE1, Qt::ShiftModifier};
const Press kShiftedGrave{kAcuteKey, kDeadGrave, Qt::ShiftModifier};
const Press kAltGr{kRightAltKey, 0xFE03};
const Press kLetterA{38, 'a'};
const Press kEnter{36, 0xFF0D};

struct ComposeCase {
    const char* name;
    std::vector<Press> presses;
    // One mark a press: '.' when no message goes on, '#' for a message without a character,
    // else the message's character.
    std::string judged;
    // The code of the last message.
    std::uint32_t lastCode;
};

class DeadKeyComposition : public testing::TestWithParam<ComposeCase> {};

TEST_P(DeadKeyComposition, HoldsTheDeadKeyUntilTheNextKeyCompletesIt) {
    CDeadKeyComposer composer;
    std::string judged;
    std::uint32_t lastCode = 0;
    for (const Press& press : GetParam().presses) {
        const QKeyEvent event(press.type, Qt::Key_unknown, press.modifiers, press.keycode,
                              press.keysym, 0);
        const std::optional<KeyMessage> message = composer.Translate(event);
        if (!message) {
            judged += '.';
            continue;
        }
        judged += message->chLayout != 0 ? message->chLayout : '#';
        lastCode = message->wParam;
    }
    EXPECT_EQ(judged, GetParam().judged);
    EXPECT_EQ(lastCode, GetParam().lastCode);
}

// The circumflex key sends the code of the JIS board's 半/全 key, the acute key that of its ^.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    German, DeadKeyComposition,
    testing::Values(
        ComposeCase{"CircumflexThenSpace", {kCircumflex, kSpace}, ".^", 25},
        ComposeCase{"CircumflexTwice", {kCircumflex, kCircumflex}, ".^", 25},
        ComposeCase{"SpaceAfterACompletionIsABlank", {kCircumflex, kSpace, kSpace}, ".^ ", 32},
        ComposeCase{"ShiftedGraveThenSpace", {kShift, kShiftedGrave, kSpace}, "#.`", 222},
        ComposeCase{"AcuteThenSpaceIsTheApostrophe", {kAcute, kSpace}, ".'", 222},
        // The acute accent itself is no ASCII: nothing is judged, so no JIS ^ stands in for it.
        ComposeCase{"AcuteTwiceTypesNothing", {kAcute, kAcute, kSpace}, ".. ", 32},
        ComposeCase{"DeadKeyWithoutAsciiThenSpace", {{kCircumflexKey, kDeadAbovedot}, kSpace},
                    "..", 0},
        ComposeCase{"LetterAfterADeadKeyIsItself", {kCircumflex, kLetterA, kSpace}, ".a ", 32},
        ComposeCase{"EnterAfterADeadKeyIsEnter", {kCircumflex, kEnter, kSpace}, ".# ", 32},
        ComposeCase{"AnotherDeadKeyReplacesIt", {kCircumflex, kShiftedGrave, kSpace}, "..`", 222},
        ComposeCase{"ModifiersLeaveItWaiting", {kCircumflex, kShift, kAltGr, kSpace}, ".##^", 25},
        ComposeCase{"ItsReleaseLeavesItWaiting",
                    {kCircumflex, {kCircumflexKey, kDeadCircumflex, Qt::NoModifier,
                                   QEvent::KeyRelease}, kSpace},
                    ".#^", 25}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(DeadKeyPending, SaysWhatSpaceWouldCompleteUntilReset) {
    CDeadKeyComposer composer;
    EXPECT_EQ(composer.Pending(), '\0');
    (void)composer.Translate(
        QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::ShiftModifier, kAcuteKey, kDeadGrave, 0));
    EXPECT_EQ(composer.Pending(), '`');
    composer.Reset();
    EXPECT_EQ(composer.Pending(), '\0');
    const std::optional<KeyMessage> space = composer.Translate(
        QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, kSpaceKey, ' ', 0));
    ASSERT_TRUE(space);
    EXPECT_EQ(space->chLayout, ' ');
}

}  // namespace
