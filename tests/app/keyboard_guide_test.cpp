// The keyboard guide in the real frame: the option, the window's height and the view's picture
// beside it, and what it lights as a game goes.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <fstream>

#include "engine/keyboard/keyboard_model.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "view/keyboard_guide.h"

namespace {

constexpr int kGameHeight = 370;
constexpr int kGuideHeight = kGameHeight + CKeyboardGuide::kPanelHeight;

QAction* KeyboardItem(CMainFrame& frame) {
    for (QAction* item : frame.menuBar()->actions().at(1)->menu()->actions()) {
        if (item->data().toUInt() == ID_SETTING_KEYBOARD) {
            return item;
        }
    }
    return nullptr;
}

class KeyboardGuideApp : public AppTest {
  protected:
    // One pair, two questions, and the options given.
    void LaunchWith(const std::string& answer, const std::string& options) {
        std::ofstream(m_paths.settings, std::ios::binary) << "[QUESTION]\r\nMAX_Q=2\r\n[OPTION]\r\n"
                                                          << options;
        Launch(QuestionFile({{"q", answer}}), std::nullopt);
    }

    CKeyboardGuide* Guide() { return Frame().findChild<CKeyboardGuide*>(); }
    std::string DueLabel() {
        const KeyStroke due = Guide()->Due();
        return due.key < 0 ? "" : Guide()->Legends().Label(due.key);
    }
    bool FrameHeightIs(int height) {
        return QTest::qWaitFor([&] { return Frame().frameGeometry().height() == height; }, 5000);
    }
};

// The screens a game goes through, reached by the keys that bring them.
enum class Screen { Idle, Question, Hit, Miss, Results };

struct ScreenCase {
    const char* name;
    Screen screen;
};

class GuideBesideScreens : public KeyboardGuideApp, public testing::WithParamInterface<ScreenCase> {
  protected:
    struct Pictures {
        QImage view;
        QImage frame;
    };

    // The window is settled at its height before the first key, as a player would find it:
    // showing it again mid-game would blank the game, as it does without the guide.
    Pictures PicturesWith(const std::string& options, int height) {
        // One program at a time, as a player runs it.
        m_app.reset();
        LaunchWith("ab", options);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
        EXPECT_TRUE(FrameHeightIs(height));
        QCoreApplication::processEvents();
        const Screen screen = GetParam().screen;
        if (screen != Screen::Idle) {
            PressKey(kXKeySpace);
        }
        if (screen == Screen::Hit) {
            PressKey(XKeycodeFor('a'));
        }
        if (screen == Screen::Miss) {
            PressKey(XKeycodeFor('b'));
        }
        if (screen == Screen::Results) {
            AnswerQuestion();
            AnswerQuestion();
        }
        return {View().BackBuffer().copy(), Frame().grab().toImage()};
    }
};

TEST_P(GuideBesideScreens, LeaveTheGameAreaAsItIsWithoutTheGuide) {
    const Pictures off = PicturesWith("", kGameHeight);
    EXPECT_EQ(Frame().frameGeometry().size(), QSize(800, kGameHeight));
    EXPECT_TRUE(Guide() == nullptr || !Guide()->isVisible());
    const Pictures stored = PicturesWith("KEYBOARD=0\r\n", kGameHeight);
    EXPECT_EQ(stored.frame, off.frame);
    const Pictures shown = PicturesWith("KEYBOARD=1\r\n", kGuideHeight);
    EXPECT_EQ(shown.view, off.view);
    EXPECT_EQ(shown.frame.height(), off.frame.height() + CKeyboardGuide::kPanelHeight);
    EXPECT_EQ(shown.frame.copy(0, 0, off.frame.width(), off.frame.height()), off.frame);
    EXPECT_TRUE(Guide()->isVisible());
    EXPECT_EQ(Guide()->geometry().top(), View().geometry().bottom() + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GuideBesideScreens,
    testing::Values(ScreenCase{"Idle", Screen::Idle}, ScreenCase{"Question", Screen::Question},
                    ScreenCase{"Hit", Screen::Hit}, ScreenCase{"Miss", Screen::Miss},
                    ScreenCase{"Results", Screen::Results}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST_F(KeyboardGuideApp, TheItemTogglesTheGuideMidGameAndTheGameGoesOn) {
    LaunchWith("abc", "");
    ASSERT_NE(KeyboardItem(Frame()), nullptr);
    EXPECT_TRUE(KeyboardItem(Frame())->isCheckable());
    PressKey(kXKeySpace);
    PressKey(XKeycodeFor('a'));
    const QImage before = View().BackBuffer().copy();
    KeyboardItem(Frame())->trigger();
    EXPECT_EQ(SettingsText(), "[QUESTION]\r\nMAX_Q=2\r\n[OPTION]\r\nKEYBOARD=1\r\n");
    ASSERT_TRUE(FrameHeightIs(kGuideHeight));
    EXPECT_EQ(View().BackBuffer(), before);
    EXPECT_EQ(DueLabel(), "B");
    emit Frame().menuBar()->actions().at(1)->menu()->aboutToShow();
    EXPECT_TRUE(KeyboardItem(Frame())->isChecked());
    PressKey(XKeycodeFor('b'));
    EXPECT_EQ(DueLabel(), "C");
    KeyboardItem(Frame())->trigger();
    EXPECT_EQ(SettingsText(), "[QUESTION]\r\nMAX_Q=2\r\n[OPTION]\r\nKEYBOARD=0\r\n");
    ASSERT_TRUE(FrameHeightIs(kGameHeight));
    EXPECT_FALSE(Guide()->isVisible());
    PressKey(XKeycodeFor('c'));
    EXPECT_TRUE(Record().m_bPlaying);
    EXPECT_EQ(Record().m_nHit, 3);
    EXPECT_EQ(Record().m_nMiss, 0);
}

TEST_F(KeyboardGuideApp, LightsSpaceBetweenGamesAndTheDueKeyInOne) {
    LaunchWith("aB", "KEYBOARD=1\r\n");
    EXPECT_EQ(DueLabel(), "Space");
    PressKey(kXKeySpace);
    EXPECT_EQ(DueLabel(), "A");
    EXPECT_EQ(Guide()->Due().shift, -1);
    PressKey(XKeycodeFor('a'));
    EXPECT_EQ(DueLabel(), "B");
    EXPECT_EQ(Guide()->Due().shift, RightShiftKey());
    EXPECT_EQ(Guide()->NextKeyText(),
              QStringLiteral("次のキー: Shift + B (右手 小指 + 左手 人差し指)"));
    PressKey(XKeycodeFor('b'), Qt::ShiftModifier);
    EXPECT_EQ(DueLabel(), "Enter");
    PressKey(kXKeyReturn);
    PressKey(XKeycodeFor('a'));
    PressKey(XKeycodeFor('b'), Qt::ShiftModifier);
    PressKey(kXKeyReturn);
    ASSERT_FALSE(Record().m_bPlaying);
    EXPECT_EQ(DueLabel(), "Space");
}

// The keys lit at each paint of the guide.
class LitKeysAtPaint : public QObject {
  public:
    explicit LitKeysAtPaint(CKeyboardGuide& guide) : m_guide(guide) {
        guide.installEventFilter(this);
    }
    std::vector<int> keys;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            keys.push_back(m_guide.Due().key);
        }
        return false;
    }

  private:
    CKeyboardGuide& m_guide;
};

TEST_F(KeyboardGuideApp, NothingIsLitWhileTheTransitionBarGrows) {
    LaunchWith("ab", "KEYBOARD=1\r\n");
    ASSERT_TRUE(FrameHeightIs(kGuideHeight));
    QCoreApplication::processEvents();
    LitKeysAtPaint spy(*Guide());
    PressKey(kXKeySpace);
    // Space goes dark before the bar, and the question's first key is lit after it.
    EXPECT_EQ(spy.keys, (std::vector<int>{-1, KeyOfCode('A')}));
}

TEST_F(KeyboardGuideApp, AMissFlashesThePressedKey) {
    LaunchWith("ab", "KEYBOARD=1\r\n");
    PressKey(kXKeySpace);
    PressKey(XKeycodeFor('n'));
    EXPECT_EQ(Record().m_nMiss, 1);
    EXPECT_EQ(Guide()->Flashed(), KeyOfCode('N'));
    EXPECT_EQ(DueLabel(), "A");
    QTRY_COMPARE_WITH_TIMEOUT(Guide()->Flashed(), -1, 2000);
    PressKey(XKeycodeFor('a'));
    EXPECT_EQ(Guide()->Flashed(), -1);
}

TEST_F(KeyboardGuideApp, OtherSpellingsLightTheKeyOfTheSpellingTyped) {
    LaunchWith("shinbun", "ROMAJI=1\r\nKEYBOARD=1\r\n");
    PressKey(kXKeySpace);
    EXPECT_EQ(DueLabel(), "S");
    PressKey(XKeycodeFor('s'));
    EXPECT_EQ(DueLabel(), "H");
    PressKey(XKeycodeFor('i'));
    EXPECT_EQ(DueLabel(), "N");
}

// A kana game's keys show their kana while it runs and light the physical key of each keystroke:
// が is か's T then the ゛ key, and 。 is Shift with the . key.
TEST_F(KeyboardGuideApp, AKanaGameShowsKanaAndLightsTheKeyOfEachKeystroke) {
    LaunchWith("ga.", "KANA=1\r\nKEYBOARD=1\r\n");
    ASSERT_TRUE(FrameHeightIs(kGuideHeight));
    QCoreApplication::processEvents();
    const int nu = KeyOfCode('1');
    const QRect nuBox = CKeyboardGuide::KeyRect(nu);
    // The keys are drawn just after the guide's first frame.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return Guide()->grab(nuBox).toImage().pixelColor(4, nuBox.height() - 4) !=
               CKeyboardGuide::kBackground;
    }));
    const QImage idleKey = Guide()->grab(nuBox).toImage();
    EXPECT_EQ(Guide()->Legends().Label(nu), "1");
    PressKey(kXKeySpace);
    EXPECT_EQ(Guide()->Legends().Label(nu), "ぬ");
    EXPECT_EQ(Guide()->Legends().ShiftedMark(KeyOfCode('0')), "を");
    EXPECT_NE(Guide()->grab(nuBox).toImage(), idleKey);
    EXPECT_EQ(Guide()->Due(), (KeyStroke{KeyOfCode('T'), -1}));
    EXPECT_EQ(Guide()->NextKeyText(), QStringLiteral("次のキー: か (左手 人差し指)"));
    const QImage lit = Guide()->grab().toImage();
    const QRect t = CKeyboardGuide::KeyRect(KeyOfCode('T'));
    EXPECT_EQ(lit.pixelColor(t.left() + 4, t.bottom() - 4), CKeyboardGuide::kLitColour);
    PressKey(XKeycodeFor('t'));
    EXPECT_EQ(Guide()->Due(), (KeyStroke{KeyOfCode(192), -1}));
    EXPECT_EQ(Guide()->NextKeyText(), QStringLiteral("次のキー: ゛ (右手 小指)"));
    PressKey(XKeycodeFor('@'));
    EXPECT_EQ(Guide()->Due(), (KeyStroke{KeyOfCode(190), LeftShiftKey()}));
    EXPECT_EQ(Guide()->NextKeyText(),
              QStringLiteral("次のキー: Shift + る (左手 小指 + 右手 薬指)"));
    PressKey(XKeycodeFor('.'), Qt::ShiftModifier);
    EXPECT_EQ(DueLabel(), "Enter");
    EXPECT_EQ(Record().m_nMiss, 0);
    PressKey(kXKeyReturn);
    for (const char key : {'t', '@'}) {
        PressKey(XKeycodeFor(key));
    }
    PressKey(XKeycodeFor('.'), Qt::ShiftModifier);
    PressKey(kXKeyReturn);
    ASSERT_FALSE(Record().m_bPlaying);
    EXPECT_EQ(DueLabel(), "Space");
    QCoreApplication::processEvents();
    EXPECT_EQ(Guide()->grab(nuBox).toImage(), idleKey);
}

}  // namespace
