#include "dialogs/character_name.h"

QString QuotedCharacter(char32_t c) {
    const QString code = QStringLiteral("%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
    return QStringLiteral("「%1」(U+%2)").arg(QString::fromUcs4(&c, 1), code.toUpper());
}
