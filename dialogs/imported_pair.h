// One question cut from a pasted text, with the answer made from its reading.
#pragma once

#include <QString>

struct ImportedPair {
    QString question;
    QString answer;
    // The dictionary did not know a word: its reading may be wrong or incomplete.
    bool unknownWords = false;
    // MeCab could not read the question: it has no answer.
    bool unread = false;
    // The dictionary finds the question nearly as likely read otherwise.
    bool ambiguousReading = false;
};
