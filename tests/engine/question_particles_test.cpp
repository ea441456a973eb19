/*
 * Checks how a romaji answer is turned into kana when its question settles the spelling of the
 * particles: wa, e and o come out as は, へ and を where the question writes them so. A table of
 * question and answer pairs drives one parameterized test through ReadKanaLine. Two plain tests
 * then cover an answer that gives no kana line and the keystrokes, which must follow the same
 * choice.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/kana/kana_line.h"

namespace {

struct ParticleRow {
    const char* name;
    const char* question;
    const char* answer;
    TextEncoding encoding;
    const char32_t* kana;
};

class KanaLineOfAPair : public testing::TestWithParam<ParticleRow> {};

TEST_P(KanaLineOfAPair, WritesParticlesAsTheQuestionDoes) {
    const ParticleRow& row = GetParam();
    const std::optional<std::u32string> kana = ReadKanaLine(row.answer, row.question, row.encoding);
    // Fatal, since the next line dereferences the optional.
    ASSERT_TRUE(kana.has_value());
    EXPECT_TRUE(*kana == row.kana) << row.answer;
}

constexpr TextEncoding kUtf8 = TextEncoding::Utf8;
constexpr TextEncoding kCp932 = TextEncoding::Cp932;

// For 川は and kawa wa, the first wa belongs to the reading of 川 and stays わ, while the last one
// meets は and is written so: かわは.
INSTANTIATE_TEST_SUITE_P(
    Pairs, KanaLineOfAPair,
    testing::Values(
        ParticleRow{"KanjiThenWa", "今日は", "kyou wa", kUtf8, U"きょうは"},
        ParticleRow{"AllThreeParticles", "私は東京へ本を", "watashi wa toukyou e hon o", kUtf8,
                    U"わたしはとうきょうへほんを"},
        ParticleRow{"PunctuationOnBothSides", "「今日は、いい天気。」", "[kyou wa, ii tenki.]",
                    kUtf8, U"「きょうは、いいてんき。」"},
        ParticleRow{"KatakanaEqualsHiragana", "コーヒーを飲む", "ko-hi- o nomu", kUtf8,
                    U"こーひーをのむ"},
        ParticleRow{"SpacesInTheQuestion", "今日　は", "kyou wa", kUtf8, U"きょうは"},
        ParticleRow{"ShiftJis", "\x8d\xa1\x93\xfa\x82\xcd", "kyou wa", kCp932, U"きょうは"},
        ParticleRow{"ShiftJisKatakana", "\x83\x65\x83\x8c\x83\x72\x82\xf0", "terebi o", kCp932,
                    U"てれびを"},
        ParticleRow{"WrittenAsItSounds", "今日わ", "kyou wa", kUtf8, U"きょうわ"},
        ParticleRow{"AnswerAlreadyWritesHa", "今日は", "kyou ha", kUtf8, U"きょうは"},
        // Where the kana of the question are not in the answer, nothing is laid against it.
        ParticleRow{"OtherKanaInTheQuestion", "今日が", "kyou wa", kUtf8, U"きょうわ"},
        ParticleRow{"LetterInTheQuestion", "CDは", "shi-dhi- wa", kUtf8, U"しーでぃーわ"},
        ParticleRow{"AnswerLongerThanTheQuestion", "は", "wa wa", kUtf8, U"わわ"},
        ParticleRow{"OwnWaIsKept", "川は", "kawa wa", kUtf8, U"かわは"},
        ParticleRow{"EmptyQuestion", "", "kyou wa", kUtf8, U"きょうわ"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KanaLineOfAPair, StaysUnreadWhereTheAnswerHasNoKanaLine) {
    // Tokyo does not read as kana, and the へ in the question cannot make up for it: the whole line
    // is missing, not just that word.
    EXPECT_FALSE(ReadKanaLine("Tokyo e", "東京へ", TextEncoding::Utf8).has_value());
}

TEST(KanaLineOfAPair, KeystrokesFollowTheQuestion) {
    // は is F, わ the 0 key.
    EXPECT_NE(ReadKanaKeystrokes("wa", "は", TextEncoding::Utf8), ReadKanaKeystrokes("wa"));
    EXPECT_EQ(ReadKanaKeystrokes("wa", "は", TextEncoding::Utf8), ReadKanaKeystrokes("ha"));
}

}  // namespace
