#include "platform/map_watcher.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

CMapWatcher::CMapWatcher(QWidget& widget, std::function<void()> onMapped)
    : m_widget(widget), m_onMapped(std::move(onMapped)) {
    m_widget.installEventFilter(this);
}

bool CMapWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_widget) {
        switch (event->type()) {
            case QEvent::Show:
                WatchWindow();
                SetMapped(true);
                break;
            case QEvent::Hide:
                SetMapped(false);
                break;
            default:
                break;
        }
    } else if (watched == m_pWindow && event->type() == QEvent::Expose) {
        // The window is unmapped (minimised, on another desktop, withdrawn) while not exposed.
        SetMapped(m_pWindow->isExposed());
    }
    return QObject::eventFilter(watched, event);
}

void CMapWatcher::SetMapped(bool mapped) {
    if (mapped && !m_bMapped) {
        m_onMapped();
    }
    m_bMapped = mapped;
}

// The top-level window exists once the widget is shown, and Qt may create it anew.
void CMapWatcher::WatchWindow() {
    QWindow* window = m_widget.window()->windowHandle();
    if (window == m_pWindow) {
        return;
    }
    if (m_pWindow) {
        m_pWindow->removeEventFilter(this);
    }
    m_pWindow = window;
    if (m_pWindow) {
        m_pWindow->installEventFilter(this);
    }
}
