// What the windows that read questions with MeCab say when the IPA dictionary is not installed.
#pragma once

#include <QString>

inline QString MissingDictionaryText() {
    return QStringLiteral("読みの辞書 (mecab-ipadic-utf8) が見つかりません。");
}
