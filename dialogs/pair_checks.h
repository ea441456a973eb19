// The editor's questions about a pair before it is stored, each in its own message box: a pair
// that would trap the player is refused, one that is likely a slip needs the user's Yes.
#pragma once

#include <QString>
#include <string>

class CLineListBox;

// Warns and returns false when a character of the answer has no key: the pair could never be
// completed. The warning names the first such character.
bool IsAnswerTypeable(const QString& answer);

// Why text cannot go into a code page 932 file, naming where it is (問題, 3行目の問題) and its
// first character without a code page 932 form, so that the user can find it.
QString Cp932RefusalText(const QString& where, const QString& text);

// Asks about a pair that the lists already hold (same question and same answer bytes) and about
// an answer with a space at either end, which the player cannot see but must type. Returns true
// when nothing needed asking or every question was answered Yes.
bool ConfirmPair(const std::string& question, const std::string& answer,
                 const CLineListBox& questions, const CLineListBox& answers);
