#include "platform/window_timer.h"

#include <QTimerEvent>
#include <algorithm>

CWindowTimer::CWindowTimer(Handler onTimer) : m_onTimer(std::move(onTimer)) {}

void CWindowTimer::SetTimer(unsigned id, int milliseconds) {
    // A precise timer keeps the period: the default coarse one may stretch a 10 ms tick by half.
    m_timers[id].start(milliseconds, Qt::PreciseTimer, this);
}

void CWindowTimer::KillTimer(unsigned id) {
    const auto timer = m_timers.find(id);
    if (timer != m_timers.end()) {
        timer->second.stop();
    }
}

bool CWindowTimer::IsRunning(unsigned id) const {
    const auto timer = m_timers.find(id);
    return timer != m_timers.end() && timer->second.isActive();
}

void CWindowTimer::timerEvent(QTimerEvent* event) {
    const auto ticked = std::find_if(m_timers.begin(), m_timers.end(), [event](const auto& entry) {
        return entry.second.timerId() == event->timerId();
    });
    if (ticked == m_timers.end()) {
        QObject::timerEvent(event);
        return;
    }
    m_onTimer(ticked->first);
}
