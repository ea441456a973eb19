// What the windows that read questions with MeCab say when it cannot be opened: the library
// and the dictionary are two packages, and the message names the one to install.
#pragma once

#include <QString>

#include "engine/reading/mecab_tagger.h"

inline QString MissingDictionaryText() {
    return QStringLiteral("読みの辞書 (mecab-ipadic-utf8) が見つかりません。");
}

inline QString MissingLibraryText() {
    return QStringLiteral("読みのライブラリ MeCab (libmecab2) が見つかりません。");
}

inline QString MissingReadingText(TaggerState state) {
    return state == TaggerState::NoLibrary ? MissingLibraryText() : MissingDictionaryText();
}
