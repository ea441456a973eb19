// The longest the event loop went without turning while a window worked: a 10 ms timer records
// how late each of its ticks came, so anything that held the window shows as a late tick.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

class CEventLoopGap {
  public:
    CEventLoopGap() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kTick);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last - kTick * 1000000LL);
            m_last = now;
        });
    }
    // The timer is connected to this object's members.
    CEventLoopGap(const CEventLoopGap&) = delete;
    CEventLoopGap& operator=(const CEventLoopGap&) = delete;

    void Start() {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_timer.start();
    }

    // The longest wait so far in milliseconds, the wait still going on included.
    double LongestMs() const {
        const qint64 current = m_clock.nsecsElapsed() - m_last - kTick * 1000000LL;
        return static_cast<double>(std::max(m_longest, current)) / 1e6;
    }

  private:
    static constexpr int kTick = 10;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};
