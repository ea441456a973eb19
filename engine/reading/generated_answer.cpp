#include "engine/reading/generated_answer.h"

#include <algorithm>
#include <array>

#include "engine/base/typed_punctuation.h"
#include "engine/reading/romaji_spelling.h"
#include "engine/reading/utf8_text.h"

namespace {

constexpr char32_t kFirstFullWidth = U'！';
constexpr char32_t kLastFullWidth = U'～';
constexpr char32_t kFullWidthOffset = U'！' - U'!';
constexpr char32_t kIdeographicSpace = U'　';

// The ASCII that a character is typed as, 0 for one that has none. ！ and ？ are the
// full-width forms of ASCII.
char32_t TypedAs(char32_t c) {
    if (c > 0x20 && c < 0x7F) {
        return c;
    }
    if (c >= kFirstFullWidth && c <= kLastFullWidth) {
        return c - kFullWidthOffset;
    }
    return static_cast<unsigned char>(TypedMarkOf(c));
}

bool IsKana(char32_t c) {
    const char32_t hiragana = ToHiragana(c);
    return (hiragana >= U'ぁ' && hiragana <= U'ゔ') || c == U'ー';
}

// A small kana, っ and ー end the syllable of the kana before them, and the kana after っ is
// the one it doubles, so no word starts there; the dictionary parts some kana there all the
// same (き|ゃきゅきょ, がっ|こう), and the answer would spell xya or xtsu.
bool ContinuesKana(const std::u32string& before, std::u32string_view piece) {
    static constexpr std::u32string_view kContinuing = U"ぁぃぅぇぉゃゅょゎっー";
    return !before.empty() && IsKana(before.back()) &&
           (kContinuing.find(piece.front()) != std::u32string_view::npos ||
            (before.back() == U'っ' && IsKana(piece.front())));
}

bool AllOf(std::u32string_view text, bool (*test)(char32_t)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), test);
}

bool IsTypedAsAscii(char32_t c) {
    return TypedAs(c) != 0 && c != kIdeographicSpace;
}

std::u32string Hiragana(std::u32string_view kana) {
    std::u32string hiragana(kana);
    std::transform(hiragana.begin(), hiragana.end(), hiragana.begin(), ToHiragana);
    return hiragana;
}

std::u32string Typed(std::u32string_view text) {
    std::u32string typed;
    for (const char32_t c : text) {
        if (const char32_t ascii = TypedAs(c); ascii != 0) {
            typed.push_back(ascii);
        }
    }
    return typed;
}

bool IsAsciiWord(std::u32string_view piece) {
    return std::all_of(piece.begin(), piece.end(), [](char32_t c) {
        return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    });
}

bool IsIndependent(const std::string& partOfSpeech) {
    static constexpr std::array<std::string_view, 7> kIndependent = {
        "名詞", "動詞", "形容詞", "副詞", "連体詞", "接続詞", "感動詞"};
    return std::find(kIndependent.begin(), kIndependent.end(), partOfSpeech) != kIndependent.end();
}

bool IsTeForm(std::string_view surface, const Morpheme& word) {
    return word.partOfSpeech == "助詞" && word.subclass == "接続助詞" &&
           (surface == "て" || surface == "で");
}

class CWordDivider {
  public:
    // Whether word starts a new word of the answer, given the word before it.
    bool StartsWord(std::string_view surface, const Morpheme& word) {
        const bool afterPrefix = m_joinNext;
        const bool afterTe = m_afterTe;
        const bool afterNumber = m_afterNumber;
        m_joinNext = word.partOfSpeech == "接頭詞" || word.subclass == "括弧開";
        m_afterTe = IsTeForm(surface, word);
        m_afterNumber = word.subclass == "数";
        if (word.subclass == "括弧開") {
            return true;
        }
        if (afterPrefix || word.partOfSpeech == "記号") {
            return false;
        }
        if (word.partOfSpeech == "助詞") {
            // て and で belong to the verb they follow, as typists write tabete and yasunde.
            return !IsTeForm(surface, word);
        }
        if (word.partOfSpeech == "助動詞") {
            return word.conjugation == "特殊・ダ" || word.conjugation == "特殊・デス";
        }
        if (word.subclass == "数") {
            return !afterNumber;
        }
        if (IsIndependent(word.partOfSpeech) &&
            (word.subclass == "非自立" || word.subclass == "接尾")) {
            // A helping verb after the te form is a word of its own: tabete imasu.
            return afterTe && word.partOfSpeech == "動詞";
        }
        return true;
    }

  private:
    bool m_joinNext = false;
    bool m_afterTe = false;
    bool m_afterNumber = false;
};

}  // namespace

GeneratedAnswer BuildAnswer(std::string_view text, const std::vector<Morpheme>& words) {
    GeneratedAnswer answer;
    std::vector<std::u32string> answerWords;
    CWordDivider divider;
    std::size_t end = 0;
    // A word left out or a space still divides the words on either side of it.
    bool pendingStart = true;
    for (const Morpheme& word : words) {
        const std::string_view surface = text.substr(word.begin, word.length);
        const bool spaced = word.begin > end;
        const bool starts = divider.StartsWord(surface, word) || spaced;
        end = word.begin + word.length;
        pendingStart = pendingStart || starts;
        if (word.subclass == "空白") {
            pendingStart = true;
            continue;
        }
        const std::u32string characters = DecodeUtf8(surface);
        std::u32string piece;
        if (AllOf(characters, IsTypedAsAscii) || word.partOfSpeech == "記号") {
            piece = Typed(characters);
            // The dictionary takes a character it does not know (𠮷, an emoji) for a symbol;
            // left out, it would leave the reading short without a word.
            answer.unknownWords |= !word.known && piece.size() < characters.size();
        } else if (word.known && AllOf(DecodeUtf8(word.reading), IsKana)) {
            piece = Hiragana(DecodeUtf8(word.reading));
        } else {
            answer.unknownWords = true;
            if (AllOf(characters, IsKana)) {
                piece = Hiragana(characters);
            }
        }
        if (piece.empty()) {
            continue;
        }
        // Letters and digits that MeCab parts, as in abc123, stay one word as written.
        const bool asciiRun = IsAsciiWord(piece) && !answerWords.empty() &&
                              IsAsciiWord(answerWords.back()) && !spaced;
        const bool sameSyllable =
            !answerWords.empty() && !spaced && ContinuesKana(answerWords.back(), piece);
        if (pendingStart && !asciiRun && !sameSyllable) {
            answerWords.emplace_back();
            answer.wordStarts.push_back(word.begin);
        }
        pendingStart = false;
        answerWords.back() += piece;
        answer.kana += piece;
    }
    for (const std::u32string& answerWord : answerWords) {
        if (!answer.romaji.empty()) {
            answer.romaji.push_back(' ');
        }
        answer.romaji += SpellWord(answerWord);
    }
    return answer;
}
