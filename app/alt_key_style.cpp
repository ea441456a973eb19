#include "app/alt_key_style.h"

#include <QApplication>
#include <QPointer>

#include "app/deferred_icon_engine.h"

CAltKeyStyle::CAltKeyStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

int CAltKeyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_MenuBar_AltKeyNavigation) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon CAltKeyStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    // An option lives only for the call, so an icon asked for with one is made at once.
    if (option != nullptr) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    // The icon may outlive both the widget and this style; the standard icons do not depend on
    // the widget.
    return QIcon(new CDeferredIconEngine([style = QPointer<QStyle>(baseStyle()), standardIcon] {
        const QStyle* maker = style ? style.data() : QApplication::style();
        return maker->standardIcon(standardIcon);
    }));
}
