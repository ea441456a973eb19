// The sample question file as shipped: code page 932 text in CR LF lines, question and answer
// pairs whose answers can all be typed and spell their question's reading.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/base/key_tables.h"
#include "engine/base/question_file.h"
#include "engine/reading/reading_match.h"
#include "platform/cp932_codec.h"

namespace {

bool Typeable(char c) {
    for (int code = 0; code < kKeyTableSize; ++code) {
        if (s_szKeyTable[code] == c || s_szShiftKeyTable[code] == c) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(SampleQuestionsTest, EveryLineEndsInCrLf) {
    std::ifstream in(SAMPLE_QUESTIONS_PATH, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(text.ends_with("\r\n"));
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "byte " << at;
    }
}

TEST(SampleQuestionsTest, PairsOfJapaneseQuestionsAndTypeableAnswers) {
    const QuestionLoad load = LoadQuestionLines(SAMPLE_QUESTIONS_PATH, kUnlimitedLines);
    ASSERT_EQ(load.status, LoadStatus::Ok);
    ASSERT_EQ(load.lines.size() % 2, 0u);
    EXPECT_GE(load.lines.size(), 80u);
    for (std::size_t i = 0; i < load.lines.size(); i += 2) {
        const QString question = Cp932ToUnicode(load.lines[i]);
        EXPECT_FALSE(question.contains(QChar(0xFFFD))) << "line " << i;
        EXPECT_TRUE(std::any_of(question.begin(), question.end(),
                                [](QChar c) { return c.unicode() >= 0x3000; }))
            << "line " << i;
        const std::string& answer = load.lines[i + 1];
        EXPECT_FALSE(answer.empty()) << "line " << i + 1;
        for (const char c : answer) {
            EXPECT_TRUE(Typeable(c)) << "line " << i + 1 << ": '" << c << "'";
        }
    }
}

TEST(SampleQuestionsTest, AnswersSpellTheirQuestionsReading) {
    const QuestionLoad load = LoadQuestionLines(SAMPLE_QUESTIONS_PATH, kUnlimitedLines);
    ASSERT_EQ(load.status, LoadStatus::Ok);
    CReadingGenerator generator;
    for (std::size_t i = 0; i + 1 < load.lines.size(); i += 2) {
        const std::optional<ReadingComparison> comparison =
            CompareWithReading(generator, load.lines[i], load.lines[i + 1], load.encoding);
        ASSERT_TRUE(comparison) << "the IPA dictionary (mecab-ipadic-utf8) is needed";
        EXPECT_TRUE(comparison->matches) << "line " << i + 1;
        // A typist types the particles は, へ and を as their kana.
        for (const std::string_view spoken : {" wa ", " e ", " o "}) {
            EXPECT_EQ(load.lines[i + 1].find(spoken), std::string::npos) << "line " << i + 2;
        }
    }
}
