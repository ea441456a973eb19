#include "engine/reading/reading_match.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/romaji/romaji_reader.h"

namespace {

// Each vowel's kana, small and voiced ones included, for the vowel that ー and a long vowel
// lengthen.
constexpr std::array<std::u32string_view, 5> kVowelRows = {
    U"あかさたなはまやらわがざだばぱぁゃゎ", U"いきしちにひみりゐぎじぢびぴぃ",
    U"うくすつぬふむゆるぐずづぶぷゔぅゅ", U"えけせてねへめれゑげぜでべぺぇ",
    U"おこそとのほもよろをごぞどぼぽぉょ"};
constexpr std::u32string_view kVowels = U"あいうえお";

// The vowel that the kana ends in, 0 for one that ends in none.
char32_t VowelOf(char32_t kana) {
    for (std::size_t row = 0; row < kVowelRows.size(); ++row) {
        if (kVowelRows[row].find(kana) != std::u32string_view::npos) {
            return kVowels[row];
        }
    }
    return 0;
}

char32_t Equated(char32_t kana) {
    switch (kana) {
        case U'は':
            return U'わ';
        case U'へ':
            return U'え';
        case U'を':
            return U'お';
        case U'ぢ':
            return U'じ';
        case U'づ':
            return U'ず';
        default:
            return kana;
    }
}

// The kana in one form for all the spellings that read alike; the text between romaji words
// keeps only its letters and digits, in lower case.
std::u32string Comparable(std::string_view answer) {
    std::u32string comparable;
    for (const AnswerPiece& piece : ReadAnswerLine(answer)) {
        if (piece.kana.empty()) {
            for (const char c : piece.text) {
                if (std::isalnum(static_cast<unsigned char>(c))) {
                    comparable.push_back(
                        static_cast<char32_t>(std::tolower(static_cast<unsigned char>(c))));
                }
            }
            continue;
        }
        for (const char32_t kana : piece.kana) {
            const char32_t previousVowel = comparable.empty() ? 0 : VowelOf(comparable.back());
            char32_t c = Equated(kana);
            if (c == U'ー' && previousVowel != 0) {
                c = previousVowel;
            }
            // おう reads as おお and えい as ええ.
            if ((previousVowel == U'お' && c == U'う') || (previousVowel == U'え' && c == U'い')) {
                c = previousVowel;
            }
            comparable.push_back(c);
        }
    }
    return comparable;
}

}  // namespace

bool SameReading(std::string_view answer, std::string_view otherAnswer) {
    return Comparable(answer) == Comparable(otherAnswer);
}

std::u32string AnswerKana(std::string_view answer) {
    std::u32string kana;
    for (const AnswerPiece& piece : ReadAnswerLine(answer)) {
        if (piece.kana.empty()) {
            kana.insert(kana.end(), piece.text.begin(), piece.text.end());
        } else {
            kana += piece.kana;
        }
    }
    return kana;
}

std::optional<ReadingComparison> CompareWithReading(CReadingGenerator& generator,
                                                    std::string_view question,
                                                    std::string_view answer,
                                                    TextEncoding encoding) {
    const std::optional<GeneratedAnswer> generated = generator.Generate(question, encoding);
    if (!generated) {
        return std::nullopt;
    }
    return ReadingComparison{SameReading(generated->romaji, answer), generated->kana,
                             AnswerKana(answer)};
}
