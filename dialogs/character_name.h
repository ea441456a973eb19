// A character as the editor's messages name it: itself in quotes, then its code, so that a tab
// or an ideographic space, which show as nothing, can still be told apart.
#pragma once

#include <QString>

QString QuotedCharacter(char32_t c);
