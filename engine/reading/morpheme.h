// One word of a sentence as the IPA dictionary parts it: where it lies in the text and the
// fields of its entry that a reading needs.
#pragma once

#include <cstddef>
#include <string>

struct Morpheme {
    // Bytes of the UTF-8 text analysed.
    std::size_t begin = 0;
    std::size_t length = 0;
    std::string partOfSpeech;  // 名詞, 動詞, 助詞, 記号 ...
    std::string subclass;      // 自立, 非自立, 接尾, 数 ...
    std::string conjugation;   // 特殊・ダ, 五段・カ行促音便 ...; * when none
    // The dictionary's reading in katakana; empty for a word the dictionary does not know.
    std::string reading;
    bool known = true;
};
