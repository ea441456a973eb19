#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/base/key_message.h"
#include "engine/keyboard/keyboard_model.h"
#include "view/keyboard_guide.h"

namespace {

// A corner of the key that no legend, mark or bump reaches.
QPoint FillPoint(int key) {
    const QRect box = CKeyboardGuide::KeyRect(key);
    return {box.left() + 4, box.bottom() - 4};
}

Finger FingerOf(int key) {
    return JisKeyboard()[static_cast<std::size_t>(key)].finger;
}

// The regions the guide repaints, as its paint events give them.
class PaintSpy : public QObject {
  public:
    explicit PaintSpy(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

class KeyboardGuideTest : public testing::Test {
  protected:
    void SetUp() override {
        m_guide.setGeometry(0, 0, 800, CKeyboardGuide::kPanelHeight);
        m_guide.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_guide));
        // The keys are drawn just after the first frame.
        QCoreApplication::processEvents();
    }

    QColor PixelOf(int key) { return m_guide.grab().toImage().pixelColor(FillPoint(key)); }

    // Every key but those named shows its finger's tint.
    void ExpectTintedBut(std::initializer_list<int> others) {
        const QImage picture = m_guide.grab().toImage();
        for (int key = 0; key < static_cast<int>(JisKeyboard().size()); ++key) {
            if (std::find(others.begin(), others.end(), key) == others.end()) {
                EXPECT_EQ(picture.pixelColor(FillPoint(key)), CKeyboardGuide::TintOf(FingerOf(key)))
                    << JisKeyboard()[static_cast<std::size_t>(key)].label;
            }
        }
    }

    KeyStroke StrokeFor(char c) const { return m_guide.Legends().StrokeFor(c); }

    CKeyboardGuide m_guide;
};

TEST_F(KeyboardGuideTest, TintsEveryKeyByItsFingerWithNothingLit) {
    ExpectTintedBut({});
    EXPECT_EQ(m_guide.NextKeyText(), QString());
    // Each finger's keys must be told from every other finger's.
    for (const Finger a : kFingers) {
        for (const Finger b : kFingers) {
            EXPECT_EQ(CKeyboardGuide::TintOf(a) == CKeyboardGuide::TintOf(b), a == b);
        }
    }
}

TEST_F(KeyboardGuideTest, LightsTheDueKeyAlone) {
    const int j = KeyOfCode('J');
    m_guide.Show(StrokeFor('j'));
    EXPECT_EQ(PixelOf(j), CKeyboardGuide::kLitColour);
    ExpectTintedBut({j});
    EXPECT_EQ(m_guide.NextKeyText(), QStringLiteral("次のキー: J (右手 人差し指)"));
}

TEST_F(KeyboardGuideTest, LightsTheShiftOfTheOtherHand) {
    const int two = KeyOfCode('2');
    m_guide.Show(StrokeFor('"'));
    EXPECT_EQ(PixelOf(two), CKeyboardGuide::kLitColour);
    EXPECT_EQ(PixelOf(RightShiftKey()), CKeyboardGuide::kLitColour);
    ExpectTintedBut({two, RightShiftKey()});
    m_guide.Show(StrokeFor('P'));
    EXPECT_EQ(PixelOf(LeftShiftKey()), CKeyboardGuide::kLitColour);
    ExpectTintedBut({KeyOfCode('P'), LeftShiftKey()});
}

TEST_F(KeyboardGuideTest, AMissFlashesThePressedKeyRedAndTheDueKeyStaysLit) {
    const int h = KeyOfCode('H');
    const int n = KeyOfCode('N');
    m_guide.Show(StrokeFor('h'), n);
    EXPECT_EQ(PixelOf(n), CKeyboardGuide::kMissColour);
    EXPECT_EQ(PixelOf(h), CKeyboardGuide::kLitColour);
    QTRY_COMPARE_WITH_TIMEOUT(m_guide.Flashed(), -1, 2000);
    EXPECT_EQ(PixelOf(n), CKeyboardGuide::TintOf(Finger::RightIndex));
    EXPECT_EQ(PixelOf(h), CKeyboardGuide::kLitColour);
}

TEST_F(KeyboardGuideTest, AKeyRepaintsOnlyTheKeysThatChangeAndTheLine) {
    m_guide.Show(StrokeFor('"'));
    PaintSpy spy(m_guide);
    const KeyStroke next = StrokeFor('P');
    m_guide.Show(next, KeyOfCode('Q'));
    QRegion allowed = CKeyboardGuide::LineRect();
    for (const int key : {KeyOfCode('2'), RightShiftKey(), next.key, next.shift, KeyOfCode('Q')}) {
        allowed += CKeyboardGuide::KeyRect(key);
    }
    EXPECT_FALSE(spy.painted.isEmpty());
    EXPECT_EQ(spy.painted.subtracted(allowed), QRegion());
    // The same stroke again paints nothing.
    spy.painted = QRegion();
    m_guide.Show(next);
    EXPECT_EQ(spy.painted, QRegion());
}

TEST_F(KeyboardGuideTest, HomeKeysCarryTheirBumps) {
    const QImage picture = m_guide.grab().toImage();
    for (const char code : {'F', 'J', 'G'}) {
        const QRect box = CKeyboardGuide::KeyRect(KeyOfCode(static_cast<std::uint32_t>(code)));
        const QColor bump = picture.pixelColor(box.center().x(), box.bottom() - 5);
        EXPECT_EQ(bump == QColor(Qt::black), code != 'G') << code;
    }
}

}  // namespace
