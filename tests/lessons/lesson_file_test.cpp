#include "engine/lessons/lesson_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/blocking_fifo.h"
#include "tests/support/not_regular_file.h"
#include "tests/support/temp_folder.h"

namespace {

class LessonFileTest : public testing::Test {
  protected:
    TempFolder m_folder;
};

TEST_F(LessonFileTest, PairsFollowTheHeaderAndEveryLineIsKept) {
    std::string text = "# title: 長い\n# questions: 5\n";
    // Past the 1000 lines a usual game reads.
    for (int pair = 0; pair < 700; ++pair) {
        const std::string number = std::to_string(pair);
        text += "q";
        text += number;
        text += "\na";
        text += number;
        text += "\n";
    }
    WriteBytes(m_folder / "long.txt", text);
    const LessonFile lesson = LoadLessonFile(m_folder / "long.txt");
    ASSERT_EQ(lesson.status, LessonStatus::Ok);
    EXPECT_EQ(lesson.header.title, "長い");
    ASSERT_EQ(lesson.lines.size(), 1400u);
    EXPECT_EQ(lesson.lines.front(), "q0");
    EXPECT_EQ(lesson.lines.back(), "a699");
    EXPECT_EQ(lesson.typeablePairs.size(), 700u);
    EXPECT_EQ(lesson.Questions(), 5);
}

TEST_F(LessonFileTest, UntypeablePairsAreLeftOutAndTheDefaultCountFollowsTheRest) {
    WriteBytes(m_folder / "mixed.txt", "q1\nabc\nq2\nかな\nq3\n\nq4\nd e\n");
    const LessonFile lesson = LoadLessonFile(m_folder / "mixed.txt");
    ASSERT_EQ(lesson.status, LessonStatus::Ok);
    EXPECT_EQ(lesson.typeablePairs, (std::vector<std::int32_t>{0, 3}));
    EXPECT_EQ(lesson.Questions(), 2);
    EXPECT_EQ(lesson.header.title, "mixed");
}

TEST_F(LessonFileTest, DefaultCountStopsAtTwenty) {
    std::string text;
    for (int pair = 0; pair < 25; ++pair) {
        text += "q\na\n";
    }
    WriteBytes(m_folder / "many.txt", text);
    EXPECT_EQ(LoadLessonFile(m_folder / "many.txt").Questions(), 20);
}

TEST_F(LessonFileTest, ReadsCodePage932) {
    // 「かな」 and the title 「題」 in code page 932.
    WriteBytes(m_folder / "sjis.txt", "# title: \x91\xE8\r\n\x82\xA9\x82\xC8\r\nkana\r\n");
    const LessonFile lesson = LoadLessonFile(m_folder / "sjis.txt");
    ASSERT_EQ(lesson.status, LessonStatus::Ok);
    EXPECT_EQ(lesson.encoding, TextEncoding::Cp932);
    EXPECT_EQ(lesson.header.title, "\x91\xE8");
    EXPECT_EQ(lesson.lines, (std::vector<std::string>{"\x82\xA9\x82\xC8", "kana"}));
}

struct BadLessonCase {
    const char* name;
    std::optional<NotRegularKind> kind;
    const char* bytes;
    LessonStatus status;
};

class BadLessonTest : public testing::TestWithParam<BadLessonCase> {
  protected:
    TempFolder m_folder;
};

TEST_P(BadLessonTest, SaysWhyItCannotBePlayed) {
    const BadLessonCase& row = GetParam();
    const std::filesystem::path path = m_folder / "bad.txt";
    std::optional<BlockingFifo> fifo;
    if (row.kind) {
        MakeNotRegularFile(*row.kind, path, fifo);
    } else if (row.bytes != nullptr) {
        WriteBytes(path, row.bytes);
    }
    const LessonFile lesson = LoadLessonFile(path);
    EXPECT_EQ(lesson.status, row.status);
    EXPECT_EQ(lesson.header.title, "bad");
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadLessonTest,
    testing::Values(
        BadLessonCase{"Missing", std::nullopt, nullptr, LessonStatus::Missing},
        BadLessonCase{"Folder", NotRegularKind::Folder, nullptr, LessonStatus::NotRegularFile},
        BadLessonCase{"Fifo", NotRegularKind::Fifo, nullptr, LessonStatus::NotRegularFile},
        BadLessonCase{"DevZero", NotRegularKind::LinkToDevZero, nullptr,
                      LessonStatus::NotRegularFile},
        BadLessonCase{"Empty", std::nullopt, "", LessonStatus::NoTypeablePair},
        BadLessonCase{"HeaderOnly", std::nullopt, "# title: bad\n# kpm: 50\n",
                      LessonStatus::NoTypeablePair},
        BadLessonCase{"OnlyKanaAnswers", std::nullopt, "q\nかな\nq\n\n",
                      LessonStatus::NoTypeablePair},
        BadLessonCase{"UnpairedLine", std::nullopt, "question\n", LessonStatus::NoTypeablePair}),
    [](const testing::TestParamInfo<BadLessonCase>& info) { return std::string(info.param.name); });

// A text checked before it is written reads as the file of its bytes will.
struct TextCase {
    const char* name;
    const char* text;
};

class LessonTextTest : public testing::TestWithParam<TextCase> {
  protected:
    TempFolder m_folder;
};

TEST_P(LessonTextTest, ReadsAsTheFileOfItsBytes) {
    WriteBytes(m_folder / "lesson.txt", GetParam().text);
    const LessonFile file = LoadLessonFile(m_folder / "lesson.txt");
    const LessonFile text = LessonFromText(GetParam().text, "lesson");
    EXPECT_EQ(text.status, file.status);
    EXPECT_EQ(text.header.title, file.header.title);
    EXPECT_EQ(text.header.kpm, file.header.kpm);
    EXPECT_EQ(text.lines, file.lines);
    EXPECT_EQ(text.encoding, file.encoding);
    EXPECT_EQ(text.typeablePairs, file.typeablePairs);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LessonTextTest,
    testing::Values(TextCase{"LineFeeds", "# kpm: 60\nあい\nai\n"},
                    TextCase{"CarriageReturns", "# title: 第1週\r\nq\r\na\r\n"},
                    TextCase{"ByteOrderMark", "\xEF\xBB\xBF# title: 印\nq\na"},
                    TextCase{"LoneCarriageReturn", "q\ra\nb\rc"},
                    TextCase{"EmptyLines", "\n\nq\n\n"}, TextCase{"HeaderOnly", "# title: 空\n"},
                    TextCase{"Nothing", ""}, TextCase{"UntypeableAnswers", "問\n答\n"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(LessonPassTest, BothTargetsMustBeReached) {
    LessonHeader header;
    header.accuracy = 95.0;
    header.kpm = 120.0;
    EXPECT_TRUE(PassesLesson(header, 95.0, 120.0));
    EXPECT_TRUE(PassesLesson(header, 100.0, 300.0));
    EXPECT_FALSE(PassesLesson(header, 94.9, 300.0));
    EXPECT_FALSE(PassesLesson(header, 100.0, 119.9));
}

}  // namespace
