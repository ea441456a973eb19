// The installed timed courses keep the promise of their titles: each time-attack lesson's words
// are as long as its band says and plenty for its minutes, each mock exam's passage is as long
// and as rich in kanji as the exams' texts, every question fits the game's question line, and
// every answer spells its question's reading as the file check reads it. The time and scoring
// lines are read here from the files themselves, as a player who edits one would see them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/japanese_script.h"
#include "engine/game/question_check.h"
#include "engine/lessons/course.h"
#include "engine/lessons/lesson_file.h"
#include "engine/reading/reading_check.h"
#include "engine/reading/reading_match.h"
#include "engine/reading/utf8_text.h"
#include "res/question_line.h"
#include "tests/lessons/support/installed_lessons.h"
#include "tests/support/temp_folder.h"

namespace {

// The value of the header line "# key: value", as the file spells it.
std::optional<std::string> HeaderValue(const std::vector<std::string>& lines,
                                       std::string_view key) {
    for (const std::string& line : lines) {
        if (!line.starts_with('#')) {
            break;
        }
        std::string_view body = std::string_view(line).substr(1);
        body.remove_prefix(std::min(body.find_first_not_of(' '), body.size()));
        if (body.starts_with(key) && body.substr(key.size()).starts_with(':')) {
            std::string_view value = body.substr(key.size() + 1);
            value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
            return std::string(value.substr(0, value.find_last_not_of(" \r") + 1));
        }
    }
    return std::nullopt;
}

// The header as it stands in the file: the lesson reader keeps only the pairs.
std::vector<std::string> RawLines(const std::filesystem::path& path) {
    const std::string bytes = ReadBytes(path);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Kana of the reading the answer spells, each small kana and ー one, as a typist counts them.
std::size_t ReadingLength(std::string_view answer) {
    const std::u32string kana = AnswerKana(answer);
    return static_cast<std::size_t>(std::count_if(kana.begin(), kana.end(), IsKanaCharacter));
}

// The question line's pixels at the screen's 96 dots an inch: a full-width character takes the
// font's em, a half-width one half of it.
bool FitsTheQuestionLine(std::string_view question) {
    constexpr int em = kQuestionPoints * 96 / 720;
    int width = 0;
    for (const char32_t c : DecodeUtf8(question)) {
        width += c < 0x80 ? em / 2 : em;
    }
    return width <= kQuestionLineWidth;
}

std::vector<LessonEntry> TimedLessons(const std::string& folder) {
    std::vector<LessonEntry> lessons;
    for (LessonEntry& entry :
         ListLessons(kInstalledLessons, LessonCourse::Romaji, kInstalledLessons / "none")) {
        if (entry.name.starts_with(folder + "/")) {
            lessons.push_back(std::move(entry));
        }
    }
    return lessons;
}

std::vector<LessonEntry> AllTimedLessons() {
    std::vector<LessonEntry> lessons;
    for (const std::string& folder : TimedCourseFolders()) {
        for (LessonEntry& entry : TimedLessons(folder)) {
            lessons.push_back(std::move(entry));
        }
    }
    return lessons;
}

std::string EntryName(const testing::TestParamInfo<LessonEntry>& info) {
    return InstalledLessonName({{LessonCourse::Romaji, info.param}, info.index});
}

struct AttackCase {
    const char* name;
    const char* lesson;
    const char* seconds;
    std::size_t shortest;
    std::size_t longest;
};

class TimeAttackTest : public testing::TestWithParam<AttackCase> {
  protected:
    void SetUp() override {
        m_path = kInstalledLessons / GetParam().lesson;
        m_lesson = LoadLessonFile(m_path);
        ASSERT_EQ(m_lesson.status, LessonStatus::Ok);
    }

    std::filesystem::path m_path;
    LessonFile m_lesson;
};

TEST_P(TimeAttackTest, RunsOnItsClockAndScoresKeysAMinute) {
    const std::vector<std::string> raw = RawLines(m_path);
    EXPECT_EQ(HeaderValue(raw, "time"), GetParam().seconds);
    EXPECT_EQ(HeaderValue(raw, "score"), "kpm");
    EXPECT_TRUE(m_lesson.issues.empty());
    EXPECT_NE(m_lesson.header.title.find(GetParam().seconds), std::string::npos);
}

// The game starts over when the words run out, so a fast typist should rarely meet one twice.
TEST_P(TimeAttackTest, HasTwoHundredDifferentWordsAllAsked) {
    std::set<std::string> words;
    for (std::size_t line = 0; line < m_lesson.lines.size(); line += 2) {
        EXPECT_TRUE(words.insert(m_lesson.lines[line]).second) << m_lesson.lines[line];
    }
    EXPECT_GE(words.size(), 200u);
    EXPECT_EQ(m_lesson.typeablePairs.size(), m_lesson.lines.size() / 2);
    EXPECT_EQ(m_lesson.Questions(), static_cast<std::int32_t>(words.size()));
}

TEST_P(TimeAttackTest, EveryWordIsWithinTheBand) {
    for (std::size_t line = 1; line < m_lesson.lines.size(); line += 2) {
        const std::size_t length = ReadingLength(m_lesson.lines[line]);
        EXPECT_GE(length, GetParam().shortest) << m_lesson.lines[line - 1];
        EXPECT_LE(length, GetParam().longest) << m_lesson.lines[line - 1];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, TimeAttackTest,
    testing::Values(AttackCase{"Seconds60", "time-attack/01-60-seconds.txt", "60", 2, 7},
                    AttackCase{"Seconds90", "time-attack/02-90-seconds.txt", "90", 5, 10},
                    AttackCase{"Seconds120", "time-attack/03-120-seconds.txt", "120", 9, 14}),
    [](const testing::TestParamInfo<AttackCase>& info) { return std::string(info.param.name); });

TEST(TimeAttackCourseTest, HoldsTheThreeLessonsAndNoOther) {
    std::vector<std::string> names;
    for (const LessonEntry& entry : TimedLessons("time-attack")) {
        names.push_back(entry.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"time-attack/01-60-seconds.txt",
                                               "time-attack/02-90-seconds.txt",
                                               "time-attack/03-120-seconds.txt"}));
}

class ExamPassageTest : public testing::TestWithParam<LessonEntry> {
  protected:
    void SetUp() override {
        m_lesson = LoadLessonFile(GetParam().path);
        ASSERT_EQ(m_lesson.status, LessonStatus::Ok);
        for (std::size_t line = 0; line < m_lesson.lines.size(); line += 2) {
            m_passage += DecodeUtf8(m_lesson.lines[line]);
        }
    }

    LessonFile m_lesson;
    std::u32string m_passage;
};

TEST_P(ExamPassageTest, RunsTenMinutesInFileOrderAndScoresAsTheExamsDo) {
    const std::vector<std::string> raw = RawLines(GetParam().path);
    EXPECT_EQ(HeaderValue(raw, "time"), "600");
    EXPECT_EQ(HeaderValue(raw, "score"), "exam");
    EXPECT_TRUE(m_lesson.issues.empty());
    EXPECT_EQ(m_lesson.header.order, LessonOrder::File);
    // The passage is copied from its start, each line once, as the exam's sheet is.
    EXPECT_EQ(m_lesson.typeablePairs.size(), m_lesson.lines.size() / 2);
    EXPECT_EQ(m_lesson.Questions(), static_cast<std::int32_t>(m_lesson.typeablePairs.size()));
}

// Kanji over every character, kana and punctuation included, within the exams' 23 to 35 %.
TEST_P(ExamPassageTest, IsLongAndAsRichInKanjiAsAnExamText) {
    EXPECT_GE(m_passage.size(), 900u);
    const auto kanji = std::count_if(m_passage.begin(), m_passage.end(), IsKanjiCharacter);
    const double share = 100.0 * static_cast<double>(kanji) / static_cast<double>(m_passage.size());
    EXPECT_GE(share, 23.0);
    EXPECT_LE(share, 35.0);
}

TEST_P(ExamPassageTest, EveryQuestionFitsTheQuestionLine) {
    for (std::size_t line = 0; line < m_lesson.lines.size(); line += 2) {
        EXPECT_TRUE(FitsTheQuestionLine(m_lesson.lines[line])) << m_lesson.lines[line];
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, ExamPassageTest, testing::ValuesIn(TimedLessons("exam")),
                         EntryName);

TEST(ExamCourseTest, HoldsAtLeastFourPassages) {
    EXPECT_GE(TimedLessons("exam").size(), 4u);
}

class TimedLessonTest : public testing::TestWithParam<LessonEntry> {
  protected:
    void SetUp() override {
        m_lesson = LoadLessonFile(GetParam().path);
        ASSERT_EQ(m_lesson.status, LessonStatus::Ok);
        ASSERT_EQ(m_lesson.encoding, TextEncoding::Utf8);
    }

    LessonFile m_lesson;
};

TEST_P(TimedLessonTest, PassesTheFileCheck) {
    ASSERT_EQ(m_lesson.lines.size() % 2, 0u);
    for (const QuestionProblem& problem : CheckQuestionLines(m_lesson.lines)) {
        // A lesson game reads all of its lines, so the reach of a usual game does not matter.
        if (problem.kind != ProblemKind::BeyondGameLines) {
            ADD_FAILURE() << "line " << problem.line;
        }
    }
}

// The check window's own reading check, which lists every answer that spells another reading.
TEST_P(TimedLessonTest, EveryAnswerSpellsItsQuestionsReading) {
    CReadingGenerator generator;
    if (generator.Open() != TaggerState::Ready) {
        GTEST_SKIP() << "no reading without MeCab and its IPA dictionary at " << kIpadicFolder;
    }
    const std::optional<std::vector<ReadingMismatch>> mismatches =
        CheckReadings(generator, m_lesson.lines, m_lesson.encoding);
    ASSERT_TRUE(mismatches);
    for (const ReadingMismatch& mismatch : *mismatches) {
        ADD_FAILURE() << "line " << mismatch.line << ": " << m_lesson.lines[mismatch.line - 1]
                      << " reads as " << EncodeUtf8(mismatch.comparison.questionKana) << ", "
                      << m_lesson.lines[mismatch.line] << " as "
                      << EncodeUtf8(mismatch.comparison.answerKana);
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, TimedLessonTest, testing::ValuesIn(AllTimedLessons()), EntryName);

// Both judgings offer every timed lesson, none greyed: kana input asks the romaji answers too.
TEST(TimedCoursesTest, EitherJudgingListsEveryTimedLessonPlayable) {
    const std::vector<LessonEntry> timed = AllTimedLessons();
    ASSERT_FALSE(timed.empty());
    for (const LessonCourse course : {LessonCourse::Romaji, LessonCourse::Kana}) {
        const std::vector<CourseLesson> listed =
            ReadCourse(kInstalledLessons, course, kInstalledLessons / "none");
        for (const LessonEntry& entry : timed) {
            const auto found = std::find_if(
                listed.begin(), listed.end(),
                [&entry](const CourseLesson& lesson) { return lesson.entry.name == entry.name; });
            ASSERT_NE(found, listed.end()) << entry.name;
            EXPECT_TRUE(found->Playable()) << entry.name;
        }
    }
}

}  // namespace
