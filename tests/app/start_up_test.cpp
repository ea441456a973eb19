// What the application sets up before its window: Qt's own texts in Japanese, the style Qt was
// given, and a data folder that cannot be made told in a message box before the game starts.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

#include "platform/message_box.h"
#include "tests/app/app_fixture.h"

namespace {

// The texts of the buttons of the modal box that the action opens; the box is then refused.
QStringList ButtonsOfTheBoxOpenedBy(QAction* action) {
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            texts += button->text();
        }
        box->button(QMessageBox::No)->click();
    });
    action->trigger();
    texts.sort();
    return texts;
}

}  // namespace

TEST_F(AppTest, ExitQuestionHasJapaneseButtons) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    QAction* exit = Frame().menuBar()->actions().at(0)->menu()->actions().at(2);
    EXPECT_EQ(ButtonsOfTheBoxOpenedBy(exit),
              QStringList({QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)")}));
    EXPECT_TRUE(Frame().isVisible());
}

// -style on the command line reaches the application as its style before InitInstance runs.
TEST_F(AppTest, StyleGivenToQtIsKept) {
    QApplication::setStyle(QStringLiteral("Windows"));
    Launch(QuestionFile({{"q", "ab"}}), 2);
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), QStringLiteral("windows"));
    QApplication::setStyle(QStringLiteral("Fusion"));
}

TEST_F(AppTest, DataFolderThatCannotBeMadeIsToldAndTheGameStarts) {
    const QString file = m_dir.filePath(QStringLiteral("file"));
    QFile(file).open(QIODevice::WriteOnly);
    const QString folder = file + QStringLiteral("/data");
    const QString current = QDir::currentPath();
    std::vector<std::pair<QString, unsigned>> told;
    SetMessageBoxHandler([&](const QString& text, unsigned style) {
        told.emplace_back(text, style);
        return IDOK;
    });
    m_app = std::make_unique<CWendrakeApp>();
    ASSERT_TRUE(m_app->InitInstance({{}, folder}));

    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].first.startsWith(
        QStringLiteral("データフォルダ %1 を用意できません。").arg(folder)))
        << told[0].first.toStdString();
    EXPECT_EQ(told[0].second, MB_ICONWARNING);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(QDir::currentPath(), current);
}
