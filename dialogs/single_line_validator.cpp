#include "dialogs/single_line_validator.h"

#include <QRegularExpression>
#include <algorithm>

SingleLineValidator::SingleLineValidator(QObject* parent) : QValidator(parent) {}

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    static const QRegularExpression kLineBreak(QStringLiteral("[\r\n]"));
    const qsizetype lineBreak = input.indexOf(kLineBreak);
    if (lineBreak < 0) {
        return Acceptable;
    }
    // The text held no line break before this change, so every break lies in what was just
    // inserted, which ends at the cursor: drop from the first break up to the cursor.
    const qsizetype insertEnd = std::max<qsizetype>(pos, lineBreak);
    input = input.left(lineBreak) + input.mid(insertEnd);
    pos = static_cast<int>(lineBreak);
    return Acceptable;
}
