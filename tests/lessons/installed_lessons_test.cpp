// Every lesson kept in the repository, and so installed: a lesson added later is checked by
// the same rows without a line of test code.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game/question_check.h"
#include "engine/kana/kana_line.h"
#include "engine/lessons/lesson_file.h"
#include "engine/reading/reading_match.h"
#include "engine/reading/utf8_text.h"
#include "tests/lessons/support/installed_lessons.h"

namespace {

class InstalledLessonTest : public testing::TestWithParam<InstalledLesson> {
  protected:
    void SetUp() override { m_lesson = LoadLessonFile(GetParam().entry.path); }

    LessonFile m_lesson;
};

TEST_P(InstalledLessonTest, LoadsWithAWholeHeader) {
    ASSERT_EQ(m_lesson.status, LessonStatus::Ok);
    EXPECT_TRUE(m_lesson.issues.empty());
    EXPECT_EQ(m_lesson.encoding, TextEncoding::Utf8);
    EXPECT_NE(m_lesson.header.title, GetParam().entry.path.stem().string());
    EXPECT_FALSE(m_lesson.header.description.empty());
    EXPECT_GT(m_lesson.header.questions, 0);
    EXPECT_TRUE(m_lesson.header.keys) << "a lesson that adds no key says so with an empty list";
}

TEST_P(InstalledLessonTest, EveryPairIsTypeableAndPassesTheFileCheck) {
    ASSERT_EQ(m_lesson.lines.size() % 2, 0u);
    EXPECT_GE(m_lesson.lines.size() / 2, 30u);
    EXPECT_EQ(m_lesson.typeablePairs.size(), m_lesson.lines.size() / 2);
    for (const QuestionProblem& problem : CheckQuestionLines(m_lesson.lines)) {
        // A lesson game reads all of its lines, so the reach of a usual game does not matter.
        if (problem.kind != ProblemKind::BeyondGameLines) {
            ADD_FAILURE() << "line " << problem.line << ": "
                          << m_lesson.lines[std::min(problem.line, m_lesson.lines.size()) - 1];
        }
    }
}

// A question of letters, digits and signs alone, as the key drills are, has no reading to
// check: the generator copies it, parted as the dictionary parts it, and reading both sides
// as romaji then compares spellings of nothing (a-b becomes a - b, and a- reads as あー).
bool HoldsJapanese(const std::string& question) {
    return std::any_of(question.begin(), question.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

TEST_P(InstalledLessonTest, EveryAnswerSpellsItsQuestionsReading) {
    CReadingGenerator generator;
    if (generator.Open() != TaggerState::Ready) {
        GTEST_SKIP() << "no reading without MeCab and its IPA dictionary at " << kIpadicFolder;
    }
    for (std::size_t question = 0; question + 1 < m_lesson.lines.size(); question += 2) {
        const std::string& answer = m_lesson.lines[question + 1];
        if (!HoldsJapanese(m_lesson.lines[question])) {
            continue;
        }
        const std::optional<ReadingComparison> comparison =
            CompareWithReading(generator, m_lesson.lines[question], answer, m_lesson.encoding);
        ASSERT_TRUE(comparison);
        EXPECT_TRUE(comparison->matches)
            << "line " << question + 1 << ": " << m_lesson.lines[question] << " reads as "
            << EncodeUtf8(comparison->questionKana) << ", " << answer << " as "
            << EncodeUtf8(comparison->answerKana);
    }
}

TEST_P(InstalledLessonTest, AsksAsItsHeaderSays) {
    const auto pairs = static_cast<std::int32_t>(m_lesson.typeablePairs.size());
    EXPECT_LE(m_lesson.Questions(), pairs);
    // A lesson in file order asks each of its pairs, none left unasked at its end.
    if (m_lesson.header.order == LessonOrder::File) {
        EXPECT_EQ(m_lesson.Questions(), pairs);
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, InstalledLessonTest, testing::ValuesIn(InstalledLessons()),
                         InstalledLessonName);

using KanaLessonTest = InstalledLessonTest;

// Read by the kana game's own reader, so a kana that no JIS key types fails here too.
TEST_P(KanaLessonTest, EveryAnswerHasAKanaLineOfKeys) {
    for (std::size_t answer = 1; answer < m_lesson.lines.size(); answer += 2) {
        EXPECT_TRUE(ReadKanaKeystrokes(m_lesson.lines[answer])) << m_lesson.lines[answer];
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, KanaLessonTest,
                         testing::ValuesIn(InstalledLessons({LessonCourse::Kana})),
                         InstalledLessonName);

struct CourseCase {
    const char* name;
    LessonCourse course;
    std::size_t lessons;
    std::int32_t lastStep;
};

class InstalledCourseTest : public testing::TestWithParam<CourseCase> {};

// From the first lesson's easy targets to the last one's, never falling on the way.
TEST_P(InstalledCourseTest, TargetsRiseThroughTheCourse) {
    const std::vector<LessonEntry> entries = InstalledCourse(GetParam().course);
    ASSERT_GE(entries.size(), GetParam().lessons);
    std::vector<LessonHeader> headers;
    for (const LessonEntry& entry : entries) {
        headers.push_back(LoadLessonFile(entry.path).header);
    }
    EXPECT_DOUBLE_EQ(headers.front().accuracy, 90.0);
    EXPECT_DOUBLE_EQ(headers.front().kpm, 60.0);
    EXPECT_DOUBLE_EQ(headers.back().accuracy, 97.0);
    EXPECT_DOUBLE_EQ(headers.back().kpm, 200.0);
    EXPECT_EQ(headers.front().order, LessonOrder::File);
    for (std::size_t lesson = 1; lesson < headers.size(); ++lesson) {
        EXPECT_GE(headers[lesson].accuracy, headers[lesson - 1].accuracy) << entries[lesson].name;
        EXPECT_GT(headers[lesson].kpm, headers[lesson - 1].kpm) << entries[lesson].name;
    }
}

// Every lesson has a step, the steps never fall, and both courses go from step 1 to the same
// last step without a gap, so that either course's lesson has a place in the other.
TEST_P(InstalledCourseTest, StepsRiseFromOneToTheLastWithoutAGap) {
    const std::vector<LessonEntry> entries = InstalledCourse(GetParam().course);
    std::int32_t previous = 0;
    for (const LessonEntry& entry : entries) {
        const std::int32_t step = LoadLessonFile(entry.path).header.step;
        EXPECT_TRUE(step == previous || step == previous + 1)
            << entry.name << " is at step " << step << " after step " << previous;
        previous = step;
    }
    EXPECT_EQ(previous, GetParam().lastStep);
}

INSTANTIATE_TEST_SUITE_P(Courses, InstalledCourseTest,
                         testing::Values(CourseCase{"Romaji", LessonCourse::Romaji, 14, 9},
                                         CourseCase{"Kana", LessonCourse::Kana, 8, 9}),
                         [](const testing::TestParamInfo<CourseCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
