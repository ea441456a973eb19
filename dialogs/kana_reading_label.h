// The line under the editor's answer box: the answer as the game reads it when alternative
// romaji spellings are judged, its romaji words in kana and the rest as typed.
#pragma once

#include <QLabel>

class CKanaReadingLabel : public QLabel {
    Q_OBJECT

  public:
    explicit CKanaReadingLabel(QWidget* parent = nullptr);

  public slots:
    void SetAnswer(const QString& answer);
};
