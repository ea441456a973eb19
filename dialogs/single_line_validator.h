// Keeps an edit box to one line, as a single-line edit control is: of text pasted or dropped
// into it, only the part before the first line break goes in. A line break written to q.txt
// would split a pair and swap the roles of every line after it.
#pragma once

#include <QValidator>

class SingleLineValidator : public QValidator {
    Q_OBJECT

  public:
    explicit SingleLineValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
