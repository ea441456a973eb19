// The two judging options of the settings menu, through the real frame and its profile.
#include <QMenu>
#include <QMenuBar>

#include "engine/base/judging_options.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"

namespace {

QMenu* SettingMenu(CMainFrame& frame) {
    return frame.menuBar()->actions().at(1)->menu();
}

QAction* ItemOf(CMainFrame& frame, unsigned id) {
    for (QAction* item : SettingMenu(frame)->actions()) {
        if (item->data().toUInt() == id) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace

TEST_F(AppTest, OptionItemsCloseTheSettingMenuUncheckedByDefault) {
    Launch(QuestionFile({{"q", "a"}}), 2);
    const QList<QAction*> items = SettingMenu(Frame())->actions();
    // After the editor and the check; the keyboard guide's and the text window's items follow them.
    ASSERT_GE(items.size(), 5);
    EXPECT_EQ(items.at(2)->text(), QStringLiteral("ローマ字の別のつづりも正解にする(&R)"));
    EXPECT_EQ(items.at(3)->text(), QStringLiteral("キーボードの配列どおりに入力する(&L)"));
    EXPECT_EQ(items.at(4)->text(), QStringLiteral("かな入力で練習する(&K)"));
    emit SettingMenu(Frame())->aboutToShow();
    for (const unsigned id : {ID_SETTING_ROMAJI, ID_SETTING_LAYOUT, ID_SETTING_KANA}) {
        QAction* item = ItemOf(Frame(), id);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
        EXPECT_TRUE(item->isEnabled());
    }
}

TEST_F(AppTest, ChoosingAnOptionStoresTheOtherStateAndKeepsTheProfile) {
    Launch(QuestionFile({{"q", "a"}}), 2);
    ItemOf(Frame(), ID_SETTING_ROMAJI)->trigger();
    EXPECT_EQ(SettingsText(), "[QUESTION]\r\nMAX_Q=2\r\n[OPTION]\r\nROMAJI=1\r\n");
    ItemOf(Frame(), ID_SETTING_LAYOUT)->trigger();
    ItemOf(Frame(), ID_SETTING_ROMAJI)->trigger();
    EXPECT_EQ(SettingsText(), "[QUESTION]\r\nMAX_Q=2\r\n[OPTION]\r\nROMAJI=0\r\nLAYOUT=1\r\n");
}

TEST_F(AppTest, OptionItemsShowTheStateStoredWhenTheMenuOpens) {
    Launch(QuestionFile({{"q", "a"}}), 2);
    ASSERT_TRUE(WriteRomajiOption(m_paths.settings, true));
    emit SettingMenu(Frame())->aboutToShow();
    EXPECT_TRUE(ItemOf(Frame(), ID_SETTING_ROMAJI)->isChecked());
    EXPECT_FALSE(ItemOf(Frame(), ID_SETTING_LAYOUT)->isChecked());
    ASSERT_TRUE(WriteRomajiOption(m_paths.settings, false));
    ASSERT_TRUE(WriteLayoutOption(m_paths.settings, true));
    emit SettingMenu(Frame())->aboutToShow();
    EXPECT_FALSE(ItemOf(Frame(), ID_SETTING_ROMAJI)->isChecked());
    EXPECT_TRUE(ItemOf(Frame(), ID_SETTING_LAYOUT)->isChecked());
}

TEST_F(AppTest, GameAfterTheRomajiItemTakesAnotherSpelling) {
    Launch(QuestionFile({{"q", "shinbun"}}), 1);
    ItemOf(Frame(), ID_SETTING_ROMAJI)->trigger();
    PressKey(kXKeySpace);
    ASSERT_TRUE(Record().m_bPlaying);
    EXPECT_EQ(View().Game().Mode(), JudgingMode::Romaji);
    for (const char c : std::string("sinbunn")) {
        PressKey(XKeycodeFor(c));
    }
    EXPECT_EQ(Record().m_nMiss, 0);
    // The option may change while the game runs; the game keeps its mode.
    ItemOf(Frame(), ID_SETTING_ROMAJI)->trigger();
    PressKey(kXKeyReturn);
    EXPECT_FALSE(Record().m_bPlaying);
    EXPECT_EQ(View().Game().Mode(), JudgingMode::Romaji);
}

// Kana input sets the two judging options aside: greyed with their stored check, back in force
// once it is off.
TEST_F(AppTest, KanaItemGreysTheJudgingOptionsAndKeepsTheirValues) {
    Launch(QuestionFile({{"q", "ga"}}), 1);
    ItemOf(Frame(), ID_SETTING_ROMAJI)->trigger();
    ItemOf(Frame(), ID_SETTING_KANA)->trigger();
    EXPECT_EQ(SettingsText(), "[QUESTION]\r\nMAX_Q=1\r\n[OPTION]\r\nROMAJI=1\r\nKANA=1\r\n");
    emit SettingMenu(Frame())->aboutToShow();
    EXPECT_TRUE(ItemOf(Frame(), ID_SETTING_KANA)->isChecked());
    EXPECT_TRUE(ItemOf(Frame(), ID_SETTING_KANA)->isEnabled());
    EXPECT_FALSE(ItemOf(Frame(), ID_SETTING_ROMAJI)->isEnabled());
    EXPECT_TRUE(ItemOf(Frame(), ID_SETTING_ROMAJI)->isChecked());
    EXPECT_FALSE(ItemOf(Frame(), ID_SETTING_LAYOUT)->isEnabled());

    PressKey(kXKeySpace);
    ASSERT_TRUE(Record().m_bPlaying);
    EXPECT_EQ(View().Game().Mode(), JudgingMode::Kana);
    // T then @ by their X keycodes: か, then が.
    PressKey(28);
    EXPECT_EQ(View().Game().Typed(), "か");
    PressKey(34);
    EXPECT_EQ(View().Game().Typed(), "が");
    ItemOf(Frame(), ID_SETTING_KANA)->trigger();
    PressKey(kXKeyReturn);
    EXPECT_FALSE(Record().m_bPlaying);

    emit SettingMenu(Frame())->aboutToShow();
    EXPECT_TRUE(ItemOf(Frame(), ID_SETTING_ROMAJI)->isEnabled());
    PressKey(kXKeySpace);
    EXPECT_EQ(View().Game().Mode(), JudgingMode::Romaji);
}
