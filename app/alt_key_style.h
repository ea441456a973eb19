// The application's style: the one Qt chose (the platform's default, or -style on the command
// line), except that Alt pressed and released on its own does not move the focus to the menu
// bar. That focus move would swallow the keys typed after it, and Alt is an ordinary key in a
// game. Alt with a menu's letter still opens it. Its standard icons are made when first drawn.
#pragma once

#include <QProxyStyle>

class CAltKeyStyle : public QProxyStyle {
    Q_OBJECT

  public:
    // The base style by its key, as QStyleFactory knows it.
    explicit CAltKeyStyle(const QString& baseStyle);

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
};
