// Settings > Check question file opens the check window over the game on the game's q.txt.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include "dialogs/question_check_dlg.h"
#include "tests/app/app_fixture.h"

// The same pair stands twice in the file, which gives the four lines and the one finding that the
// summary reports.
TEST_F(AppTest, CheckMenuItemOpensTheCheckWindowOnTheQuestionFile) {
    Launch(QuestionFile({{"q", "ab"}, {"q", "ab"}}), 2);
    QString summary;
    QElapsedTimer open;
    open.start();
    QTimer watcher;
    // The trigger below returns only after the modal window closes, so this timer has to run
    // inside the window's own event loop, read the summary and close it. Ticks before the window
    // is up find no dialog and do nothing.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* check = qobject_cast<CQuestionCheckDlg*>(QApplication::activeModalWidget());
        if (check != nullptr) {
            summary = check->findChild<QLabel*>("IDC_CHECK_SUMMARY")->text();
            check->reject();
        }
    });
    watcher.start(20);
    QAction* item = nullptr;
    for (QAction* action : Frame().menuBar()->actions().at(1)->menu()->actions()) {
        if (action->text() == QStringLiteral("問題ファイルを検査(&C)...")) {
            item = action;
        }
    }
    ASSERT_NE(item, nullptr);
    item->trigger();
    watcher.stop();
    EXPECT_EQ(summary, QStringLiteral("4行、文字コード シフトJIS。1件の問題が見つかりました。"));
}
