#include "dialogs/worker_thread.h"

CWorkerThread::CWorkerThread(QObject& receiver) : m_receiver(&receiver) {}

CWorkerThread::~CWorkerThread() {
    Cancel();
    Join();
}

void CWorkerThread::Start(std::function<void()> work) {
    Cancel();
    Join();
    m_cancel = false;
    m_thread = std::thread(std::move(work));
}

void CWorkerThread::Cancel() {
    m_cancel = true;
}

bool CWorkerThread::Cancelled() const {
    return m_cancel;
}

void CWorkerThread::Join() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void CWorkerThread::Post(std::function<void()> call) const {
    // The receiver ends this thread before it goes; calls still queued then are dropped with
    // the receiver.
    QMetaObject::invokeMethod(m_receiver, std::move(call), Qt::QueuedConnection);
}
