#include "bench/frontend/in_process_game.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <cstdio>

#include "app/main_frame.h"
#include "view/wendrake_view.h"

CInProcessGame::CInProcessGame(const GamePaths& paths) : m_app([] { return 0u; }, paths) {}

bool CInProcessGame::Start(const char* benchName) {
    if (!m_app.InitInstance({})) {
        std::fprintf(stderr, "%s: the application did not start\n", benchName);
        return false;
    }
    CMainFrame& frame = *m_app.MainFrame();
    View().SetBeepFunction([](int, int) {});
    View().SetTransitionDuration(std::chrono::milliseconds(0));
    if (!QTest::qWaitForWindowExposed(&frame)) {
        std::fprintf(stderr, "%s: the window was never shown\n", benchName);
        return false;
    }
    m_pWindow = frame.windowHandle();
    // What start-up leaves to just after the first frame runs before the first key, as it does
    // before a player can press one.
    QTest::qWait(100);
    return true;
}

CWendrakeView& CInProcessGame::View() const {
    return m_app.MainFrame()->View();
}

void CInProcessGame::PressKey(int xKeycode) {
    // The view reads the scan code alone, as it does from a real keyboard.
    for (const QEvent::Type type :
         {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, xKeycode, 0, 0);
        QCoreApplication::sendEvent(m_pWindow, &event);
    }
}

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
