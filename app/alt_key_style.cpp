#include "app/alt_key_style.h"

CAltKeyStyle::CAltKeyStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

int CAltKeyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_MenuBar_AltKeyNavigation) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
