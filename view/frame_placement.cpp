#include "view/frame_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

CFramePlacement::CFramePlacement(QWidget& frame) : m_frame(frame) {
    m_frame.installEventFilter(this);
}

QMargins CFramePlacement::FrameMargins() const {
    const QWindow* window = m_frame.windowHandle();
    return window != nullptr ? window->frameMargins() : QMargins();
}

void CFramePlacement::Place() {
    m_placedMargins = FrameMargins();
    m_frame.setFixedSize(
        kFrameOuterWidth - m_placedMargins.left() - m_placedMargins.right(),
        kFrameOuterHeight + m_nExtraHeight - m_placedMargins.top() - m_placedMargins.bottom());
    // A top-level widget's position is that of its outer frame.
    m_frame.move(m_frame.screen()->geometry().topLeft());
}

void CFramePlacement::SetExtraHeight(int pixels) {
    m_nExtraHeight = pixels;
    Place();
}

bool CFramePlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_frame) {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowStateChange:
                if (FrameMargins() != m_placedMargins) {
                    Place();
                }
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}
