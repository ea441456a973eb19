// A thread that works for a window, so that long work leaves the window responsive: it is
// asked to stop rather than waited for, and what it finds reaches the window as queued calls.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

class CWorkerThread {
  public:
    // The receiver owns this thread and outlives it.
    explicit CWorkerThread(QObject& receiver);
    // Asks the work to stop and waits for the step it is at.
    ~CWorkerThread();
    // The running work holds a reference to this object.
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;

    // Runs the work on a new thread; work still running is stopped first.
    void Start(std::function<void()> work);
    // Asks the work to stop; it sees so in Cancelled() between its steps.
    void Cancel();
    bool Cancelled() const;
    // Calls call on the receiver's thread, unless the receiver is gone by then.
    void Post(std::function<void()> call) const;

  private:
    void Join();

    QObject* m_receiver;
    std::atomic<bool> m_cancel{false};
    std::thread m_thread;
};
