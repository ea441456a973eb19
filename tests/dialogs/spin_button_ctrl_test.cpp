// The up-down control and its buddy edit box.
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/spin_button_ctrl.h"

namespace {

class SpinButton : public ::testing::Test {
  protected:
    SpinButton() {
        m_spin.SetBuddy(&m_buddy);
        m_spin.SetRange(1, 500);
        m_spin.resize(14, 30);
    }

    QWidget m_window;
    QLineEdit m_buddy{&m_window};
    CSpinButtonCtrl m_spin{&m_window};
};

struct StepCase {
    const char* name;
    int start;
    bool up;
    int expected;
};

void PrintTo(const StepCase& row, std::ostream* out) {
    *out << row.name;
}

class SpinButtonStep : public SpinButton, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SpinButtonStep, StepsAndWrapsAtBothEnds) {
    m_spin.SetPos(GetParam().start);
    m_spin.Step(GetParam().up);
    EXPECT_EQ(m_spin.GetPos(), GetParam().expected);
    EXPECT_EQ(m_buddy.text(), QString::number(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Steps, SpinButtonStep,
                         ::testing::Values(StepCase{"Up", 20, true, 21},
                                           StepCase{"Down", 20, false, 19},
                                           StepCase{"UpAtTopWraps", 500, true, 1},
                                           StepCase{"DownAtBottomWraps", 1, false, 500}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SpinButton, BuddyShowsPlainDigits) {
    m_spin.SetPos(500);
    m_spin.SetRange(1, 5000);
    m_spin.SetPos(1234);
    EXPECT_EQ(m_buddy.text(), QStringLiteral("1234"));
}

TEST_F(SpinButton, SetPosKeepsToTheRange) {
    m_spin.SetPos(0);
    EXPECT_EQ(m_spin.GetPos(), 1);
    m_spin.SetPos(9999);
    EXPECT_EQ(m_spin.GetPos(), 500);
}

struct TextCase {
    const char* text;
    int expected;
};

void PrintTo(const TextCase& row, std::ostream* out) {
    *out << '"' << row.text << '"';
}

class SpinButtonText : public SpinButton, public ::testing::WithParamInterface<TextCase> {};

// The buddy takes any text; only a whole number in range becomes the position.
TEST_P(SpinButtonText, ReadsTheBuddyOnlyWhenItNamesAPosition) {
    m_spin.SetPos(30);
    m_buddy.setText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(m_spin.GetPos(), GetParam().expected);
    EXPECT_EQ(m_buddy.text(), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Texts, SpinButtonText,
                         ::testing::Values(TextCase{"45", 45}, TextCase{"1", 1},
                                           TextCase{"500", 500}, TextCase{"0", 30},
                                           TextCase{"501", 30}, TextCase{"abc", 30},
                                           TextCase{"", 30}, TextCase{"4.5", 30}));

TEST_F(SpinButton, StepStartsFromTheTypedNumber) {
    m_spin.SetPos(30);
    m_buddy.setText(QStringLiteral("100"));
    m_spin.Step(true);
    EXPECT_EQ(m_buddy.text(), QStringLiteral("101"));
    m_buddy.setText(QStringLiteral("abc"));
    m_spin.Step(true);
    EXPECT_EQ(m_buddy.text(), QStringLiteral("102"));
}

TEST_F(SpinButton, ArrowKeysInTheBuddyStepIt) {
    m_spin.SetPos(500);
    QTest::keyClick(&m_buddy, Qt::Key_Up);
    EXPECT_EQ(m_buddy.text(), QStringLiteral("1"));
    QTest::keyClick(&m_buddy, Qt::Key_Down);
    QTest::keyClick(&m_buddy, Qt::Key_Down);
    EXPECT_EQ(m_buddy.text(), QStringLiteral("499"));
}

TEST_F(SpinButton, ClickingAnArrowStepsOnce) {
    m_spin.SetPos(20);
    QTest::mouseClick(&m_spin, Qt::LeftButton, {}, QPoint(7, 3));
    EXPECT_EQ(m_spin.GetPos(), 21);
    QTest::mouseClick(&m_spin, Qt::LeftButton, {}, QPoint(7, 27));
    QTest::mouseClick(&m_spin, Qt::LeftButton, {}, QPoint(7, 27));
    EXPECT_EQ(m_spin.GetPos(), 19);
}

}  // namespace
