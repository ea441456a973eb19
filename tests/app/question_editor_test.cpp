// Settings > Questions runs the editor modally over a running game, which keeps its clock.
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTimer>

#include "dialogs/question_add_dlg.h"
#include "tests/app/app_fixture.h"

TEST_F(AppTest, QuestionEditorRunsModallyWhileTheGameClockGoesOn) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    PressKey(kXKeySpace);
    PressKey(XKeycodeFor('a'));
    const float before = Record().m_fTime;

    // Closes the editor once the clock has moved while it was open, or after a long while so
    // that a stopped clock fails the test instead of hanging it.
    CQuestionAddDlg* seen = nullptr;
    QElapsedTimer open;
    open.start();
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* editor = qobject_cast<CQuestionAddDlg*>(QApplication::activeModalWidget());
        if (editor == nullptr) {
            return;
        }
        if (Record().m_fTime > before) {
            seen = editor;
            editor->reject();
        } else if (open.elapsed() > 60000) {
            editor->reject();
        }
    });
    watcher.start(20);
    Frame().menuBar()->actions().at(1)->menu()->actions().at(0)->trigger();
    watcher.stop();

    ASSERT_NE(seen, nullptr);
    EXPECT_GT(Record().m_fTime, before);
    EXPECT_TRUE(Record().m_bPlaying);
    EXPECT_EQ(View().Game().Typed(), "a");
    PressKey(XKeycodeFor('b'));
    EXPECT_EQ(View().Game().Typed(), "ab");
}
