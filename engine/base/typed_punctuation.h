// The Japanese punctuation that an answer line types as ASCII: a question's 。 is typed as the
// period, and kana input types the period's 。 again. One table serves both ways, so that an
// answer made from a question and a kana line read from an answer agree.
#pragma once

#include <array>

struct TypedPunctuation {
    char32_t japanese;
    char typed;
};

inline constexpr std::array<TypedPunctuation, 6> kTypedPunctuation = {{
    {U'。', '.'},
    {U'、', ','},
    {U'「', '['},
    {U'」', ']'},
    {U'・', '/'},
    {U'〜', '~'},
}};

// The ASCII the mark is typed as; 0 for a character that is not in the table.
constexpr char TypedMarkOf(char32_t japanese) {
    for (const TypedPunctuation& mark : kTypedPunctuation) {
        if (mark.japanese == japanese) {
            return mark.typed;
        }
    }
    return 0;
}

// The Japanese mark typed as the ASCII character; 0 for one that stands for none.
constexpr char32_t JapaneseMarkOf(char typed) {
    for (const TypedPunctuation& mark : kTypedPunctuation) {
        if (mark.typed == typed) {
            return mark.japanese;
        }
    }
    return 0;
}
