#include "app/deferred_icon_engine.h"

#include <QPainter>

CDeferredIconEngine::CDeferredIconEngine(IconMaker make) : m_make(std::move(make)) {}

void CDeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                                QIcon::State state) {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize CDeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Icon().actualSize(size, mode, state);
}

QPixmap CDeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Icon().pixmap(size, mode, state);
}

QPixmap CDeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                          qreal scale) {
    return Icon().pixmap(size, scale, mode, state);
}

QList<QSize> CDeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return Icon().availableSizes(mode, state);
}

QString CDeferredIconEngine::iconName() {
    return Icon().name();
}

bool CDeferredIconEngine::isNull() {
    return Icon().isNull();
}

QString CDeferredIconEngine::key() const {
    return QStringLiteral("CDeferredIconEngine");
}

QIconEngine* CDeferredIconEngine::clone() const {
    auto* copy = new CDeferredIconEngine(m_make);
    copy->m_icon = m_icon;
    return copy;
}

QIcon& CDeferredIconEngine::Icon() {
    if (!m_icon) {
        m_icon = m_make();
    }
    return *m_icon;
}
