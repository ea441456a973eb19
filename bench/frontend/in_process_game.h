// The whole program in one process, for the benchmarks that time its key path: the real
// application, frame and view on the platform Qt is given, with silent beeps and an instant
// transition bar, fed key events with the X keycodes a keyboard sends, each delivered to the
// frame's window as Qt delivers input and handled before the call returns.
#pragma once

#include <ctime>

#include "app/wendrake_app.h"

class CWendrakeView;
class QWindow;

class CInProcessGame {
  public:
    // Always picks the first pair.
    explicit CInProcessGame(const GamePaths& paths);
    // The application's windows refer to it.
    CInProcessGame(const CInProcessGame&) = delete;
    CInProcessGame& operator=(const CInProcessGame&) = delete;

    // Builds and shows the window; false, with the reason printed under the bench's name, when
    // it does not come up.
    bool Start(const char* benchName);

    CWendrakeView& View() const;
    // Shortcut override, press and release, as the keyboard gives them.
    void PressKey(int xKeycode);

  private:
    CWendrakeApp m_app;
    QWindow* m_pWindow = nullptr;
};

inline constexpr int kXKeySpace = 65;
inline constexpr int kXKeyReturn = 36;

double Seconds(clockid_t clock);
