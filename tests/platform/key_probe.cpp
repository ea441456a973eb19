// A focused window that prints one line per key press it is given, so that a script typing on a
// real X server can check the key messages against the keyboard table. It prints "ready" once
// the window is mapped and holds the keyboard focus; until then typed keys could go astray.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "platform/key_translation.h"

namespace {

const char* MessageName(std::uint32_t message) {
    switch (message) {
        case WM_KEYDOWN:
            return "WM_KEYDOWN";
        case WM_SYSKEYDOWN:
            return "WM_SYSKEYDOWN";
        case WM_KEYUP:
            return "WM_KEYUP";
        default:
            return "other";
    }
}

class KeyProbe : public QWidget {
  public:
    KeyProbe() {
        setFocusPolicy(Qt::StrongFocus);
        resize(200, 100);
        connect(&m_readyPoll, &QTimer::timeout, this, &KeyProbe::ReportWhenFocused);
        m_readyPoll.start(50);
    }

  protected:
    // Taken in event() rather than keyPressEvent() so that Tab and the menu key reach us too.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return QWidget::event(event);
        }
        const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
        const KeyMessage message = KeyMessageFromEvent(keyEvent);
        std::printf("press keycode=%u qtkey=0x%x message=%s code=%u repeat=%d\n",
                    keyEvent.nativeScanCode(), static_cast<unsigned>(keyEvent.key()),
                    MessageName(message.message), message.wParam, keyEvent.isAutoRepeat() ? 1 : 0);
        std::fflush(stdout);
        return true;
    }

  private:
    void ReportWhenFocused() {
        if (!windowHandle() || !windowHandle()->isExposed()) {
            return;
        }
        if (!isActiveWindow() || !hasFocus()) {
            activateWindow();
            setFocus();
            return;
        }
        m_readyPoll.stop();
        std::printf("ready window=%llu\n", static_cast<unsigned long long>(winId()));
        std::fflush(stdout);
    }

    QTimer m_readyPoll;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    KeyProbe probe;
    probe.show();
    return app.exec();
}
