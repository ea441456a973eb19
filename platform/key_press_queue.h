// The last stretch of the window system's message queue for key presses: an auto-repeat that
// arrives while an earlier repeat of the same key still waits to be judged is folded into it, as
// the window system counts such repeats into the pending key message instead of queuing one
// message each. A key held through a blocking beep then costs one judgement per beep.
//
// Does: hand every fresh press on at once; hold an auto-repeat until the events queued behind it
// have been delivered (a posted event comes after them), folding repeats of its key meanwhile;
// hand a held repeat on before any other press, so the order of keys stays.
// Does not: look at releases, or fold fresh presses, which are never held.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QKeyEvent;

class CKeyPressQueue : public QObject {
  public:
    using Handler = std::function<void(const QKeyEvent& press)>;

    explicit CKeyPressQueue(Handler onPress);
    ~CKeyPressQueue() override;

    void Receive(QKeyEvent& press);

  protected:
    void customEvent(QEvent* event) override;

  private:
    void Flush();

    Handler m_onPress;
    std::unique_ptr<QKeyEvent> m_pHeld;
    // Posted events not yet come back; the held repeat waits for the last of them.
    int m_nPosted = 0;
};
