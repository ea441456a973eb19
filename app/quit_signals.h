// SIGTERM and SIGHUP, which the system and the desktop send to end the program, turned into a
// call on the window thread through a pipe the handler writes to, so that they end the program
// the way its close button does instead of at once.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

class CQuitSignals : public QObject {
  public:
    // Installs the handlers; onSignal runs on the window thread at each signal.
    explicit CQuitSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    // Puts the system's handling back.
    ~CQuitSignals() override;
    // The handlers write to this object's pipe.
    CQuitSignals(const CQuitSignals&) = delete;
    CQuitSignals& operator=(const CQuitSignals&) = delete;

  private:
    void OnReadable();

    std::function<void()> m_onSignal;
    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_pNotifier = nullptr;
};
