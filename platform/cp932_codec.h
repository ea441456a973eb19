// Code page 932 to and from QString, over the engine's one mapping (engine/base/cp932.h), which
// says what bad bytes decode to and which characters have no form.
//
// Does: give the screen and the editor their text in Qt's strings without a copy between.
// Does not: decode or encode by itself, guess encodings, or touch the bytes the program keeps.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

QString Cp932ToUnicode(std::string_view bytes);

// Nothing when a character has no code page 932 form.
std::optional<std::string> UnicodeToCp932(const QString& text);
