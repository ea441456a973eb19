// Window timers, numbered by the program: SetTimer and KillTimer on a window.
//
// Does: tick each id at its period until it is killed; setting an id that runs already restarts
// it. Ticks are timer events of the owner's thread, so they keep coming while a modal box or
// dialog runs its own event loop; a tick that falls due while the thread is busy comes once
// afterwards, however many periods were missed.
// Does not: queue missed ticks, or tick on any other thread.
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <functional>
#include <map>

class CWindowTimer : public QObject {
  public:
    using Handler = std::function<void(unsigned id)>;

    explicit CWindowTimer(Handler onTimer);

    void SetTimer(unsigned id, int milliseconds);
    void KillTimer(unsigned id);
    bool IsRunning(unsigned id) const;

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    Handler m_onTimer;
    std::map<unsigned, QBasicTimer> m_timers;
};
