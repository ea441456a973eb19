// The keyboard guide under a drill: the keys it has not reached greyed, its mastered keys ticked,
// its focus key outlined, each read from the pixels against a guide without states.
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/key_message.h"
#include "engine/kana/kana_keys.h"
#include "engine/kana/kana_legends.h"
#include "engine/keyboard/keyboard_model.h"
#include "view/keyboard_guide.h"

namespace {

std::vector<unsigned char> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

unsigned char Kana(std::uint32_t virtualKey, bool shift = false) {
    return static_cast<unsigned char>(KanaKeystroke(virtualKey, shift));
}

void ShowGuide(CKeyboardGuide& guide) {
    guide.setGeometry(0, 0, 800, CKeyboardGuide::kPanelHeight);
    guide.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&guide));
    // The keys are drawn just after the first frame.
    QCoreApplication::processEvents();
}

QImage KeyPicture(CKeyboardGuide& guide, int key) {
    return guide.grab().toImage().copy(CKeyboardGuide::KeyRect(key));
}

double MeanLightness(const QImage& picture) {
    double sum = 0.0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            sum += picture.pixelColor(x, y).lightnessF();
        }
    }
    return sum / (picture.width() * picture.height());
}

int DarkestLightness(const QImage& picture) {
    int darkest = 255;
    for (int y = 2; y < picture.height() - 2; ++y) {
        for (int x = 2; x < picture.width() - 2; ++x) {
            darkest = std::min(darkest, picture.pixelColor(x, y).lightness());
        }
    }
    return darkest;
}

int PixelsOf(const QImage& picture, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// Each row: a drill's states, the byte whose key is lit, and a key of each state to look at.
struct DrillCase {
    const char* name;
    bool kana;
    GuideKeyStates states;
    unsigned char lit;
    std::uint32_t greyed;
    std::uint32_t joined;
    std::uint32_t mastered;
    std::uint32_t focus;
    // A key outside the drill's keys.
    std::uint32_t other;
};

void PrintTo(const DrillCase& row, std::ostream* out) {
    *out << row.name;
}

class DrillGuide : public testing::TestWithParam<DrillCase> {
  protected:
    void SetUp() override {
        for (CKeyboardGuide* guide : {&m_plain, &m_drill}) {
            if (GetParam().kana) {
                guide->SetGameLegends(&KanaKeyLegends());
            }
            const char lit = static_cast<char>(GetParam().lit);
            guide->Show(GetParam().kana ? KanaGuideStroke(lit) : guide->Legends().StrokeFor(lit));
            ShowGuide(*guide);
        }
        m_drill.SetKeyStates(GetParam().states);
        QCoreApplication::processEvents();
    }

    static int Key(std::uint32_t code) { return KeyOfCode(code); }

    CKeyboardGuide m_plain;
    CKeyboardGuide m_drill;
};

TEST_P(DrillGuide, GreysTheKeysNotJoinedLegendsAndFace) {
    const int greyed = Key(GetParam().greyed);
    const int joined = Key(GetParam().joined);
    // A joined key that is neither mastered nor the focus is drawn as in any game.
    EXPECT_EQ(KeyPicture(m_drill, joined), KeyPicture(m_plain, joined));
    const QImage dim = KeyPicture(m_drill, greyed);
    const QImage lit = KeyPicture(m_plain, greyed);
    EXPECT_LT(MeanLightness(dim), MeanLightness(lit) - 0.1);
    EXPECT_GT(DarkestLightness(dim), DarkestLightness(lit) + 40);
    EXPECT_EQ(KeyPicture(m_drill, Key(GetParam().other)),
              KeyPicture(m_plain, Key(GetParam().other)));
}

TEST_P(DrillGuide, TicksAMasteredKeyClearOfItsLegends) {
    const int mastered = Key(GetParam().mastered);
    const QImage ticked = KeyPicture(m_drill, mastered);
    const QImage plain = KeyPicture(m_plain, mastered);
    EXPECT_GT(PixelsOf(ticked, CKeyboardGuide::kMasteredColour), 10);
    EXPECT_EQ(
        PixelsOf(KeyPicture(m_drill, Key(GetParam().joined)), CKeyboardGuide::kMasteredColour), 0);
    // The tick covers only the key's face, so its legends read as before.
    const QColor face = CKeyboardGuide::TintOf(JisKeyboard()[mastered].finger);
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (ticked.pixelColor(x, y) != plain.pixelColor(x, y)) {
                EXPECT_EQ(plain.pixelColor(x, y), face) << x << "," << y;
            }
        }
    }
}

TEST_P(DrillGuide, OutlinesTheFocusKeyAroundTheLitFace) {
    const QRect box = CKeyboardGuide::KeyRect(Key(GetParam().focus));
    const QImage picture = m_drill.grab().toImage();
    for (const QPoint border :
         {QPoint(box.left() + 1, box.center().y()), QPoint(box.right() - 1, box.center().y()),
          QPoint(box.center().x(), box.top() + 1), QPoint(box.center().x(), box.bottom() - 1)}) {
        EXPECT_EQ(picture.pixelColor(border), CKeyboardGuide::kFocusColour)
            << border.x() << "," << border.y();
    }
    EXPECT_EQ(picture.pixelColor(box.left() + 4, box.bottom() - 4), CKeyboardGuide::kLitColour);
    EXPECT_NE(CKeyboardGuide::kFocusColour, CKeyboardGuide::kLitColour);
    EXPECT_EQ(PixelsOf(KeyPicture(m_drill, Key(GetParam().joined)), CKeyboardGuide::kFocusColour),
              0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Drills, DrillGuide,
    testing::Values(
        DrillCase{"Romaji",
                  false,
                  {GuideKeyBytes::Characters, Bytes("abcdefghijklmnopqrstuvwxyz-"),
                   Bytes("uiaonk-"), Bytes("uia-"), 'k'},
                  'k', 'S', 'N', 'A', 'K', '1'},
        // The E key types い and, with Shift, ぃ: with ぃ not mastered the key is not ticked.
        DrillCase{"Kana",
                  true,
                  {GuideKeyBytes::KanaKeystrokes,
                   {Kana('F'), Kana('A'), Kana('E'), Kana('E', true), Kana('J'), Kana('S')},
                   {Kana('F'), Kana('A'), Kana('E'), Kana('E', true), Kana('J')},
                   {Kana('F'), Kana('E')},
                   Kana('J')},
                  Kana('J'), 'S', 'E', 'F', 'J', VK_RETURN}),
    [](const testing::TestParamInfo<DrillCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(DrillGuideCleared, WithoutStatesTheGuidePaintsAsEver) {
    CKeyboardGuide never;
    CKeyboardGuide cleared;
    cleared.SetKeyStates({GuideKeyBytes::Characters, Bytes("asdfjkl"), Bytes("fj"), Bytes("f"),
                          static_cast<unsigned char>('j')});
    for (CKeyboardGuide* guide : {&never, &cleared}) {
        ShowGuide(*guide);
        guide->Show(guide->Legends().StrokeFor('j'));
    }
    ASSERT_NE(never.grab().toImage(), cleared.grab().toImage());
    cleared.SetKeyStates({});
    QCoreApplication::processEvents();
    EXPECT_EQ(never.grab().toImage(), cleared.grab().toImage());
    EXPECT_EQ(cleared.KeyStates(), GuideKeyStates{});
}

}  // namespace
