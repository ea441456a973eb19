// The particles of a kana line as its question writes them. An answer spells は, へ and を as
// they sound (kyou wa), but a kana typist types the question's own kana (きょうは), so where the
// kana line can be laid against the question's text its わ, え and お become は, へ and を.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/text_encoding.h"

// Lays the kana line against the question, in its file's encoding: the question's kana must
// come in the line in order (katakana as hiragana), each run of kanji stands for one or more
// kana of it, and punctuation and spaces on either side count for nothing. Only when the whole
// line lies against the whole question does a particle change; otherwise the line stays as it
// is, and so does a line far longer than the game can show.
void FollowQuestionParticles(std::u32string& kanaLine, std::string_view question,
                             TextEncoding encoding);
