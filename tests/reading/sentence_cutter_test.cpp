// A pasted text cut into questions, and a sentence too wide for the question line cut again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/reading/reading_generator.h"
#include "engine/reading/sentence_cutter.h"

namespace {

using Lines = std::vector<std::string>;

struct CutCase {
    const char* name;
    std::string text;
    Lines sentences;
};

class SentenceCutting : public testing::TestWithParam<CutCase> {};

TEST_P(SentenceCutting, CutAtSentenceEndsAndLineEnds) {
    EXPECT_EQ(CutSentences(GetParam().text), GetParam().sentences);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SentenceCutting,
    testing::Values(
        CutCase{"FullStops", "雨だ。晴れた。", {"雨だ。", "晴れた。"}},
        CutCase{"MarksKept", "本当？はい！", {"本当？", "はい！"}},
        CutCase{"LineEndsOfEveryKind", "一\n二\r\n三\r四", {"一", "二", "三", "四"}},
        CutCase{"EmptyLinesAndSpacesDropped", "\n\n　雨だ。 \n  \n", {"雨だ。"}},
        CutCase{"ClosingBracketStaysWithItsSentence",
                "「行こう！」と言った。",
                {"「行こう！」", "と言った。"}},
        CutCase{"RepeatedMarksStayTogether", "えっ！？本当。", {"えっ！？", "本当。"}},
        CutCase{"LastSentenceWithoutMark", "雨だ。晴れ", {"雨だ。", "晴れ"}},
        CutCase{"NothingButSpaces", " 　\t", {}},
        // A line end in the middle of a sentence may leave です。 alone.
        CutCase{
            "LoneDesuJoinsTheLineBefore", "これは本\nです。\n雨だ。", {"これは本です。", "雨だ。"}},
        CutCase{"LoneDesuWithItsMarks", "本当\r\nです！」", {"本当です！」"}},
        CutCase{"DesuStartingASentenceStays", "雨\nですが晴れた。", {"雨", "ですが晴れた。"}}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// A line that holds at most so many bytes stands in for the question font.
auto FitsIn(std::size_t bytes) {
    return [bytes](std::string_view text) { return text.size() <= bytes; };
}

// Word starts given for a sentence short enough to be read in one go.
WordStartReader Given(std::vector<std::size_t> starts) {
    return [starts](std::string_view) { return starts; };
}

Lines Pieces(std::string_view sentence, const WordStartReader& readWordStarts,
             const std::function<bool(std::string_view)>& fits) {
    Lines pieces;
    CutToFit(sentence, readWordStarts, fits, [&pieces](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    });
    return pieces;
}

WordStartReader ReadBy(CReadingGenerator& generator) {
    return [&generator](std::string_view text) {
        std::optional<GeneratedAnswer> answer = generator.GenerateUtf8(text);
        return answer ? answer->wordStarts : std::vector<std::size_t>();
    };
}

TEST(SentenceFitting, FittingSentenceStaysWhole) {
    EXPECT_EQ(Pieces("雨だ。", Given({0, 3}), FitsIn(9)), Lines{"雨だ。"});
}

TEST(SentenceFitting, CutAtTheLastCommaThatFits) {
    // Each piece up to a comma is 9 bytes; two fit in 18.
    const std::string sentence = "あいう、かきく、さしす、たちつ。";
    EXPECT_EQ(Pieces(sentence, Given({}), FitsIn(24)),
              (Lines{"あいう、かきく、", "さしす、たちつ。"}));
}

TEST(SentenceFitting, CutBetweenWordsWhenNoCommaFits) {
    CReadingGenerator generator;
    const std::string sentence = "私は昨日図書館で本を借りました。";
    ASSERT_EQ(generator.Open(), TaggerState::Ready);
    // 私は昨日図書館で and 本を借りました。 are 24 bytes each; を is a word of its own.
    EXPECT_EQ(Pieces(sentence, ReadBy(generator), FitsIn(24)),
              (Lines{"私は昨日図書館で", "本を借りました。"}));
    EXPECT_EQ(Pieces(sentence, ReadBy(generator), FitsIn(27)),
              (Lines{"私は昨日図書館で本", "を借りました。"}));
}

TEST(SentenceFitting, WordWiderThanTheLineIsAPieceOfItsOwn) {
    EXPECT_EQ(Pieces("あいうえお", Given({0}), FitsIn(3)), Lines{"あいうえお"});
    EXPECT_EQ(Pieces("あいうえおか", Given({0, 15}), FitsIn(3)), (Lines{"あいうえお", "か"}));
}

struct FitCase {
    const char* name;
    std::string sentence;
    std::size_t lineBytes;
    Lines pieces;
};

class LoneDesu : public testing::TestWithParam<FitCase> {};

// です starts a word of its own, so the last cut that fits may fall just before it.
TEST_P(LoneDesu, JoinsThePieceBeforeIt) {
    CReadingGenerator generator;
    ASSERT_EQ(generator.Open(), TaggerState::Ready);
    EXPECT_EQ(Pieces(GetParam().sentence, ReadBy(generator), FitsIn(GetParam().lineBytes)),
              GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, LoneDesu,
    testing::Values(
        FitCase{"FullStop", "これは私が昨日買った本です。", 33, {"これは私が昨日買った本です。"}},
        FitCase{"AfterAnEarlierCut",
                "あれは大きな駅で、これは私が昨日買った本です。",
                33,
                {"あれは大きな駅で、", "これは私が昨日買った本です。"}},
        FitCase{"ExclamationAndBracket",
                "これは私が昨日買った本です！」",
                33,
                {"これは私が昨日買った本です！」"}},
        FitCase{"DesuKaIsNotAlone",
                "これは私が昨日買った本ですか？",
                33,
                {"これは私が昨日買った本", "ですか？"}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// A sentence far longer than one reading window: no byte lost or doubled where the windows
// meet, every piece fits, and the words are never read more than a few thousand bytes at once.
TEST(SentenceFitting, LongSentenceIsReadWindowByWindow) {
    std::string sentence;
    while (sentence.size() < 48000) {
        sentence += "私は毎朝駅まで歩いて";
    }
    CReadingGenerator generator;
    ASSERT_EQ(generator.Open(), TaggerState::Ready);
    std::size_t longestRead = 0;
    const WordStartReader read = [&](std::string_view text) {
        longestRead = std::max(longestRead, text.size());
        return ReadBy(generator)(text);
    };
    const Lines pieces = Pieces(sentence, read, FitsIn(60));
    std::string joined;
    for (const std::string& piece : pieces) {
        EXPECT_LE(piece.size(), 60u) << piece;
        joined += piece;
    }
    EXPECT_EQ(joined, sentence);
    EXPECT_LE(longestRead, 8192u);
}

TEST(SentenceFitting, StopsWhenTakeWantsNoMore) {
    Lines pieces;
    CutToFit("あいう、かきく、さしす、たちつ。", Given({}), FitsIn(12),
             [&pieces](std::string_view piece) {
                 pieces.emplace_back(piece);
                 return pieces.size() < 2;
             });
    EXPECT_EQ(pieces, (Lines{"あいう、", "かきく、"}));
}

struct BreakCase {
    const char* name;
    std::string text;
    std::size_t maxBytes;
    std::string broken;
};

class LongLineBreaking : public testing::TestWithParam<BreakCase> {};

TEST_P(LongLineBreaking, BreaksOnlyLinesTooLong) {
    EXPECT_EQ(BreakLongLines(GetParam().text, GetParam().maxBytes), GetParam().broken);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongLineBreaking,
    testing::Values(
        BreakCase{"ShortLinesKept", "雨だ。\r\n晴れ\n", 9, "雨だ。\r\n晴れ\n"},
        BreakCase{"AfterTheLastSentenceEndInReach", "雨だ。雪だ。晴れた。", 20,
                  "雨だ。雪だ。\n晴れた。"},
        BreakCase{"ClosingBracketKeptWithItsSentence", "「雨だ。」と言った。", 18,
                  "「雨だ。」\nと言った。"},
        BreakCase{"NoSentenceEndAtAWholeCharacter", "あいうえおかき", 10, "あいう\nえおか\nき"},
        BreakCase{"EachLongLineOfMany", "あいうえ\r\nかきくけ\n", 6, "あい\nうえ\r\nかき\nくけ\n"}),
    [](const testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

}  // namespace
