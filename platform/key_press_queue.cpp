#include "platform/key_press_queue.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <utility>

namespace {

const QEvent::Type kDelivered = static_cast<QEvent::Type>(QEvent::registerEventType());

bool SameKey(const QKeyEvent& a, const QKeyEvent& b) {
    return a.nativeScanCode() == b.nativeScanCode() && a.key() == b.key() &&
           a.modifiers() == b.modifiers();
}

}  // namespace

CKeyPressQueue::CKeyPressQueue(Handler onPress) : m_onPress(std::move(onPress)) {}

CKeyPressQueue::~CKeyPressQueue() = default;

void CKeyPressQueue::Receive(QKeyEvent& press) {
    if (press.isAutoRepeat() && m_pHeld && SameKey(*m_pHeld, press)) {
        return;
    }
    Flush();
    if (press.isAutoRepeat()) {
        m_pHeld.reset(press.clone());
        // Posted events come after the window-system events already queued, so every repeat
        // that waited behind this one has been folded by the time it is handed on.
        ++m_nPosted;
        QCoreApplication::postEvent(this, new QEvent(kDelivered));
        return;
    }
    m_onPress(press);
}

void CKeyPressQueue::customEvent(QEvent* event) {
    if (event->type() == kDelivered && --m_nPosted == 0) {
        Flush();
    }
}

void CKeyPressQueue::Flush() {
    // Taken out first: judging may beep, run a game's end or open a box, and keys that arrive
    // meanwhile are a new turn.
    if (std::unique_ptr<QKeyEvent> held = std::move(m_pHeld)) {
        m_onPress(*held);
    }
}
