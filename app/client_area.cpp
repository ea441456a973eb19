#include "app/client_area.h"

#include <QEvent>
#include <algorithm>

#include <utility>

#include "engine/base/judging_options.h"
#include "platform/layout_keymap.h"
#include "view/frame_placement.h"
#include "view/keyboard_guide.h"
#include "view/wendrake_view.h"

CClientArea::CClientArea(CWendrakeView& view, std::filesystem::path settings, QWidget* parent)
    : QWidget(parent),
      m_view(view),
      m_settings(std::move(settings)),
      m_pGuide(new CKeyboardGuide(this)) {
    m_view.setParent(this);
    m_pGuide->hide();
    setFocusProxy(&m_view);
    if (parent != nullptr) {
        parent->installEventFilter(this);
    }
}

void CClientArea::ShowGuide(bool show) {
    if (show == m_bGuideShown) {
        return;
    }
    m_bGuideShown = show;
    if (show) {
        RefreshLegends();
    }
    // The frame's new height arrives as a resize, which lays the two out; the view's size never
    // changes on the way, so its picture stays.
    LayOut();
    m_view.AttachKeyboardGuide(show ? m_pGuide : nullptr);
}

void CClientArea::RefreshLegends() {
    if (!m_bGuideShown) {
        return;
    }
    const std::optional<CKeyLegends::LayoutTable> layout =
        ReadJudgingOptions(m_settings).bLayout ? ReadLayoutKeymap() : std::nullopt;
    m_pGuide->SetLegends(layout ? CKeyLegends(*layout) : CKeyLegends());
}

bool CClientArea::eventFilter(QObject* watched, QEvent* event) {
    // The window system tells a layout change to the top-level window, where Qt says it at all;
    // a layout changed while another window had the keyboard is read when the frame is back.
    if (event->type() == QEvent::KeyboardLayoutChange || event->type() == QEvent::WindowActivate) {
        RefreshLegends();
    }
    return QWidget::eventFilter(watched, event);
}

void CClientArea::resizeEvent(QResizeEvent* event) {
    LayOut();
    QWidget::resizeEvent(event);
}

void CClientArea::LayOut() {
    // The game keeps the height the frame without a panel gives it; what the frame has grown by
    // is the guide's. Until the window system has applied the new height the guide waits.
    const int grown = std::max(0, window()->frameGeometry().height() - kFrameOuterHeight);
    const int gameHeight = height() - grown;
    m_view.setGeometry(0, 0, width(), gameHeight);
    if (m_bGuideShown && grown >= CKeyboardGuide::kPanelHeight) {
        m_pGuide->setGeometry(0, gameHeight, width(), grown);
        m_pGuide->show();
    } else {
        m_pGuide->hide();
    }
}
