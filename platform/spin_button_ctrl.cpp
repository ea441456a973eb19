#include "platform/spin_button_ctrl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Held arrows repeat like a held key: a pause first, then a steady rate.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 80;

}  // namespace

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void CSpinButtonCtrl::SetBuddy(QLineEdit* buddy) {
    if (m_buddy) {
        m_buddy->removeEventFilter(this);
    }
    m_buddy = buddy;
    if (m_buddy) {
        m_buddy->installEventFilter(this);
        ShowPos();
    }
}

void CSpinButtonCtrl::SetRange(int nLower, int nUpper) {
    m_nLower = nLower;
    m_nUpper = nUpper;
    m_nPos = std::clamp(m_nPos, Lowest(), Highest());
}

int CSpinButtonCtrl::SetPos(int nPos) {
    const int previous = m_nPos;
    m_nPos = std::clamp(nPos, Lowest(), Highest());
    ShowPos();
    return previous;
}

int CSpinButtonCtrl::GetPos() {
    if (m_buddy) {
        // The buddy takes any text; only a whole number in range moves the position.
        bool ok = false;
        const int typed = m_buddy->text().toInt(&ok, 10);
        if (ok && typed >= Lowest() && typed <= Highest()) {
            m_nPos = typed;
        }
    }
    return m_nPos;
}

void CSpinButtonCtrl::Step(bool bUp) {
    const bool towardsUpper = bUp == (m_nUpper >= m_nLower);
    int next = GetPos() + (towardsUpper ? 1 : -1);
    if (next > Highest()) {
        next = Lowest();
    } else if (next < Lowest()) {
        next = Highest();
    }
    SetPos(next);
}

void CSpinButtonCtrl::ShowPos() {
    if (m_buddy) {
        m_buddy->setText(QString::number(m_nPos));
    }
}

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event) {
    // The event type comes first: the buddy also sends events while it is being destroyed,
    // when it is no longer a line edit to compare with.
    if (event->type() == QEvent::KeyPress && watched == m_buddy) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            Step(key->key() == Qt::Key_Up);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

CSpinButtonCtrl::Arrow CSpinButtonCtrl::ArrowAt(QPoint point) const {
    if (ArrowRect(Arrow::Up).contains(point)) {
        return Arrow::Up;
    }
    if (ArrowRect(Arrow::Down).contains(point)) {
        return Arrow::Down;
    }
    return Arrow::None;
}

QRect CSpinButtonCtrl::ArrowRect(Arrow arrow) const {
    const int upHeight = height() / 2;
    if (arrow == Arrow::Up) {
        return {0, 0, width(), upHeight};
    }
    return {0, upHeight, width(), height() - upHeight};
}

void CSpinButtonCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = ArrowRect(arrow);
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        option.state |= m_pressed == arrow ? QStyle::State_Sunken : QStyle::State_Raised;
        if (m_hot == arrow) {
            option.state |= QStyle::State_MouseOver;
        }
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
        option.rect = option.rect.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(
            arrow == Arrow::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
            &option, &painter, this);
    }
}

void CSpinButtonCtrl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_pressed = ArrowAt(event->position().toPoint());
    m_hot = m_pressed;
    if (m_pressed != Arrow::None) {
        Step(m_pressed == Arrow::Up);
        m_repeat.start(kFirstRepeatMs, this);
    }
    update();
}

void CSpinButtonCtrl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = Arrow::None;
        m_repeat.stop();
        update();
    }
}

void CSpinButtonCtrl::mouseMoveEvent(QMouseEvent* event) {
    const Arrow hot = ArrowAt(event->position().toPoint());
    if (hot != m_hot) {
        m_hot = hot;
        update();
    }
}

void CSpinButtonCtrl::leaveEvent(QEvent*) {
    m_hot = Arrow::None;
    update();
}

void CSpinButtonCtrl::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_repeat.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // Repeat only while the mouse stays on the arrow it pressed, as a held button does.
    if (m_pressed != Arrow::None && m_pressed == m_hot) {
        Step(m_pressed == Arrow::Up);
    }
    m_repeat.start(kRepeatMs, this);
}
