// The kana line of an answer line: what a kana typist types for it, read from the question
// file's romaji.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/text_encoding.h"

// Every word of the answer line read as kana by the romaji reader, with the marks that have a
// kana key (. , / [ ]) turned into theirs, and spaces, ? and ! left out. Nothing when some of the
// line has no kana key (a word that does not read, digits, other symbols) or when nothing is
// left to type.
std::optional<std::u32string> ReadKanaLine(std::string_view answer);

// The same line typed as the question writes its particles: kyou wa for 今日は is きょうは. The
// question is in its file's encoding.
std::optional<std::u32string> ReadKanaLine(std::string_view answer, std::string_view question,
                                           TextEncoding encoding);

// The keystrokes of the answer's kana line, one byte each as the kana judge reads them; nothing
// when it has no kana line.
std::optional<std::string> ReadKanaKeystrokes(std::string_view answer);
std::optional<std::string> ReadKanaKeystrokes(std::string_view answer, std::string_view question,
                                              TextEncoding encoding);
