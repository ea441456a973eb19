#include "dialogs/kana_reading_label.h"

#include <optional>
#include <string>

#include "engine/romaji/romaji_reader.h"
#include "platform/cp932_codec.h"

CKanaReadingLabel::CKanaReadingLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
}

void CKanaReadingLabel::SetAnswer(const QString& answer) {
    // The game reads the stored bytes; an answer the file cannot hold is not read at all.
    const std::optional<std::string> bytes = UnicodeToCp932(answer);
    if (!bytes) {
        setText(answer);
        return;
    }
    QString reading;
    for (const AnswerPiece& piece : ReadAnswerLine(*bytes)) {
        if (piece.kana.empty()) {
            reading += Cp932ToUnicode(piece.text);
        } else {
            reading +=
                QString::fromUcs4(piece.kana.data(), static_cast<qsizetype>(piece.kana.size()));
        }
    }
    setText(reading);
}
