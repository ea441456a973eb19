// The answers generated from sentences: word division, the romaji spelling rules, characters
// kept, mapped and left out, unknown words and our corrections, through the real dictionary.
#include <gtest/gtest.h>

#include <string>

#include "engine/reading/reading_generator.h"
#include "tests/reading/number_sentence_table.h"
#include "tests/reading/sentence_table.h"

namespace {

// One generator for the whole table, as the text window uses one for a whole text.
CReadingGenerator& TableGenerator() {
    static CReadingGenerator generator;
    return generator;
}

class SentenceAnswers : public testing::TestWithParam<SentenceRow> {};

TEST_P(SentenceAnswers, SpelledAsATypistWrites) {
    const SentenceRow& row = GetParam();
    const std::optional<GeneratedAnswer> answer = TableGenerator().GenerateUtf8(row.sentence);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->romaji, row.generated.empty() ? row.typed : row.generated);
    EXPECT_EQ(answer->unknownWords, row.unknownWords);
    EXPECT_EQ(answer->ambiguousReading, row.ambiguousReading);
}

std::string RowName(const testing::TestParamInfo<SentenceRow>& info) {
    return std::string(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Table, SentenceAnswers, testing::ValuesIn(kSentenceTable), RowName);
INSTANTIATE_TEST_SUITE_P(Numbers, SentenceAnswers, testing::ValuesIn(kNumberSentenceTable),
                         RowName);

TEST(SentenceAnswersEncoding, CodePage932LineReadsAsItsUtf8) {
    CReadingGenerator generator;
    // 今日は晴れ。 in code page 932.
    const std::optional<GeneratedAnswer> answer =
        generator.Generate("\x8d\xa1\x93\xfa\x82\xcd\x90\xb0\x82\xea\x81\x42", TextEncoding::Cp932);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->romaji, "kyou ha hare.");
    EXPECT_EQ(answer->kana, U"きょうははれ.");
}

TEST(SentenceAnswersWords, WordStartsAreWhereTheAnswerWordsBegin) {
    CReadingGenerator generator;
    const std::string sentence = "私は学生です。";
    const std::optional<GeneratedAnswer> answer = generator.GenerateUtf8(sentence);
    ASSERT_TRUE(answer);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < answer->wordStarts.size(); ++i) {
        const std::size_t end =
            i + 1 < answer->wordStarts.size() ? answer->wordStarts[i + 1] : sentence.size();
        words.push_back(sentence.substr(answer->wordStarts[i], end - answer->wordStarts[i]));
    }
    EXPECT_EQ(words, (std::vector<std::string>{"私", "は", "学生", "です。"}));
}

TEST(SentenceAnswersWords, LeftOutCharactersAndSpacesStillDivideWords) {
    CReadingGenerator generator;
    const std::optional<GeneratedAnswer> answer = generator.GenerateUtf8("本　と ペン※です");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->romaji, "hon to pen desu");
}

struct UnknownCharacterRow {
    const char* name;
    const char* sentence;
    const char* romaji;
    bool unknownWords;
};

class UnknownCharacters : public testing::TestWithParam<UnknownCharacterRow> {};

// A character left out of the answer is said, unless the dictionary knows it as a symbol with
// nothing to type.
TEST_P(UnknownCharacters, LeftOutOnlyWithAMark) {
    const std::optional<GeneratedAnswer> answer =
        TableGenerator().GenerateUtf8(GetParam().sentence);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->romaji, GetParam().romaji);
    EXPECT_EQ(answer->unknownWords, GetParam().unknownWords);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, UnknownCharacters,
    testing::Values(UnknownCharacterRow{"KanjiOutsideTheDictionary", "𠮷野家", "noya", true},
                    UnknownCharacterRow{"Emoji", "😀です", "desu", true},
                    UnknownCharacterRow{"KnownSymbol", "※注意", "chuui", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
