// The menu bar, the window's style and the Alt key.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

#include "tests/app/app_fixture.h"

namespace {

QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

}  // namespace

TEST_F(AppTest, MenuBarHoldsThePopupsAndNoShortcuts) {
    Launch(QuestionFile({{"q", "a"}}), 2);
    const QList<QAction*> popups = Frame().menuBar()->actions();
    EXPECT_EQ(Texts(popups), (QStringList{"タイピング(&T)", "設定(&S)", "記録(&K)", "コース(&C)"}));
    EXPECT_EQ(Texts(popups.at(0)->menu()->actions()),
              (QStringList{"スタート(&S)", "-", "終了(&E)"}));
    EXPECT_EQ(Texts(popups.at(1)->menu()->actions()),
              (QStringList{"出題(&G)", "問題ファイルを検査(&C)...",
                           "ローマ字の別のつづりも正解にする(&R)",
                           "キーボードの配列どおりに入力する(&L)", "かな入力で練習する(&K)",
                           "キーボードを表示する(&B)", "文章から問題を作る(&T)..."}));
    EXPECT_EQ(Texts(popups.at(2)->menu()->actions()),
              (QStringList{"統計(&S)...", "苦手キーで練習(&W)", "CSV に書き出す(&E)...",
                           "クラスのサーバーに送る(&U)"}));
    EXPECT_EQ(Texts(popups.at(3)->menu()->actions()),
              (QStringList{"レッスンを選ぶ(&L)...", "次のレッスン(&N)", "自由練習(&F)",
                           "おまかせドリル(&D)"}));
    // A shortcut would take its key before the view has judged it.
    for (const QAction* action : Frame().findChildren<QAction*>()) {
        EXPECT_TRUE(action->shortcuts().isEmpty()) << action->text().toStdString();
    }
}

TEST_F(AppTest, WindowHasNoMaximiseBoxAndTheIcon) {
    Launch(QuestionFile({{"q", "a"}}), 2);
    const Qt::WindowFlags flags = Frame().windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 6);
}

TEST_F(AppTest, AltAloneLeavesTheFocusOnTheView) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation), 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    PressKey(kXKeySpace);

    QTest::keyClick(&View(), Qt::Key_Alt);
    EXPECT_EQ(Frame().menuBar()->activeAction(), nullptr);
    EXPECT_TRUE(View().hasFocus());
    PressKey(XKeycodeFor('a'));
    EXPECT_EQ(View().Game().Typed(), "a");
}

TEST_F(AppTest, AltWithAMenuLetterStillOpensTheMenu) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    QMenu* typing = Frame().menuBar()->actions().at(0)->menu();

    QTest::keyClick(&View(), Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return typing->isVisible(); }, 5000));
    typing->close();
}
